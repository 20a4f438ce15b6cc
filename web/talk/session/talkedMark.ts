// The mark that this browser has started a talk session once: stored for every tab, and announced to
// this tab's readers at once, since a tab gets no storage event for its own writes.
import { keep } from "../../storage";
import { reportFailure } from "../../logging";

export const hasSessionKey = "quvo.talk.hasSession";
export const talkedEvent = "quvo:talked";

export function markTalked(): void {
  keep(hasSessionKey, "1");
  try {
    window.dispatchEvent(new Event(talkedEvent));
  } catch (error) {
    reportFailure("talkedMark: markTalked", error);
    // The voice pill reads the mark again on its next render.
  }
}
