// "app-ready" tells the shell the page is up (it then shows and focuses the window). Start-up and the
// layout both signal it; the shell hears it once per process, so a reload of the page neither shows
// a window the user hid nor takes the focus from another app.
import { emit, isNativeHost } from "../native";
import { reportDropped } from "../logging";
import { claimOncePerProcess, forgetProcessStepsForTests } from "./oncePerProcess";

let isSent = false;

export function signalAppReady(): void {
  if (isSent || !isNativeHost()) return;
  isSent = true;
  if (!claimOncePerProcess("app-ready")) return;
  emit("app-ready").catch(reportDropped("appReady: emit"));
}

/** For tests that simulate a fresh launch of the app. */
export function resetAppReadyForTests(): void {
  isSent = false;
  forgetProcessStepsForTests();
}
