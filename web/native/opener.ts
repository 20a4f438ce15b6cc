// The shell's URL opener: hands an address to the system, outside our own web view.
import { invoke } from "./ipc";

/** The shell refuses addresses outside its scope (http, https, mailto, tel) with its error text. */
export function openUrl(url: string): Promise<void> {
  return invoke<null>("plugin:opener|open_url", { url }).then(() => undefined);
}
