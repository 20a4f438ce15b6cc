// Start-up steps that belong to the app's process, not to one page load. A reload (a dashboard's
// timer, "Refresh") or a full page load runs the page's script again in the same process; the web
// view's session storage survives those and ends with the process, so it remembers what was done.
import { forget, hasStorage, keep, keptKeys, readKept } from "../storage";

const keyPrefix = "quvo_process_";

/** True the first time `step` is claimed in this process; without session storage, on every load. */
export function claimOncePerProcess(step: string): boolean {
  if (!hasStorage("sessionStorage")) return true;
  const key = keyPrefix + step;
  if (readKept(key, "sessionStorage") === "1") return false;
  keep(key, "1", "sessionStorage");
  return true;
}

/** For tests that simulate a fresh launch. */
export function forgetProcessStepsForTests(): void {
  for (const key of keptKeys("sessionStorage")) if (key.startsWith(keyPrefix)) forget(key, "sessionStorage");
}
