// The one rule for every link the page opens from text it did not write (a reply, a document, a
// server's answer): outside the page, through the shell's opener in the app and a new browsing context
// without a handle back to us in a browser. Only absolute web, mail and phone addresses are opened, so
// no link can lead to the app's own routes (a sign-in callback among them).
import { isNativeHost, opener } from "../../native";
import { reportDropped } from "../../logging";
import { parsedUrl } from "../../parse";

const kOpenableSchemes = new Set(["http:", "https:", "mailto:", "tel:"]);

export function isOpenableLink(url: string): boolean {
  const address = parsedUrl(url);
  return address !== null && kOpenableSchemes.has(address.protocol);
}

/** A refused or failing open is silent for the user. */
export function openReplyLink(url: string): void {
  if (!isOpenableLink(url)) {
    console.warn("[talk] reply link refused: not http(s), mailto or tel");
    return;
  }
  if (isNativeHost()) opener.openUrl(url).catch(reportDropped("replyLink: openUrl"));
  else window.open(url, "_blank", "noopener");
}
