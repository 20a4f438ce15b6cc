// "app-ready" tells the shell the page is up (it then shows and focuses the window). Start-up and the
// layout both signal it; the shell hears it once per page load.
import { emit, isNativeHost } from "../native";
import { reportDropped } from "../logging";

let isSent = false;

export function signalAppReady(): void {
  if (isSent || !isNativeHost()) return;
  isSent = true;
  emit("app-ready").catch(reportDropped("appReady: emit"));
}

/** For tests that simulate a fresh page load. */
export function resetAppReadyForTests(): void {
  isSent = false;
}
