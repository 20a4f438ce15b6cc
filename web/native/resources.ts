// The shell's resource table ("plugin:resources|…"): objects a command handed the page by id.
import { invoke } from "./ipc";

export function close(rid: number): Promise<void> {
  return invoke("plugin:resources|close", { rid }).then(() => undefined);
}
