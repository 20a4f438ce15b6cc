// The opener service ("plugin:opener|…"): outside addresses go to the user's default application.
import { invoke } from "./ipc";

export function openUrl(url: string): Promise<void> {
  return invoke("plugin:opener|open_url", { url }).then(() => undefined);
}
