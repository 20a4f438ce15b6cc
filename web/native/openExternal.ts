// Opening an address outside the page, the one rule for every link the page did not write itself (a
// reply, a document, a server's answer): through the shell's opener in the app, and a new browsing
// context without a handle back to us in a browser. Only absolute web, mail and phone addresses are
// opened, so no link can lead to the app's own routes (a sign-in callback among them) or run a script.
import { reportDropped, reportFailure } from "../logging";
import { parsedUrl } from "../parse";
import { isNativeHost } from "./ipc";
import { openUrl } from "./opener";

const kOpenableSchemes = new Set(["http:", "https:", "mailto:", "tel:"]);

export function isOpenableLink(url: string): boolean {
  const address = parsedUrl(url);
  return address !== null && kOpenableSchemes.has(address.protocol);
}

/** A refused or failing open is silent for the user; this window never loads the address. */
export function openExternal(url: string): void {
  if (!isOpenableLink(url)) {
    reportFailure("openExternal", "link refused: not http(s), mailto or tel");
    return;
  }
  if (isNativeHost()) openUrl(url).catch(reportDropped("openExternal: openUrl"));
  else window.open(url, "_blank", "noopener");
}
