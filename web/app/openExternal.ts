// Opens an outside address: with the user's default application in the desktop app, in this window
// in a browser or when the shell cannot open it.
import { isNativeHost, opener } from "../native";

function loadHere(url: string): void {
  window.location.assign(url);
}

export function openExternal(url: string): void {
  if (!isNativeHost()) {
    loadHere(url);
    return;
  }
  opener.openUrl(url).catch(() => loadHere(url));
}
