// A page's own recording (Learn's spoken answer) takes the microphone from the talk session, which stays
// mounted behind every page: while the page records, only the page hears the words, and the session
// does not start or resume listening until the page gives the microphone back. Page thread.
const sessions = new Set<() => void>();
let pageRecordings = 0;

/** The talk session's side: `yieldMicrophone` runs whenever a page starts a recording of its own. */
export function onPageRecording(yieldMicrophone: () => void): () => void {
  sessions.add(yieldMicrophone);
  return () => sessions.delete(yieldMicrophone);
}

/** A page records now: the talk session must not listen. */
export function isMicrophoneWithPage(): boolean {
  return pageRecordings > 0;
}

/**
 * A page is about to open the microphone for a recording of its own. Answers how it gives the
 * microphone back, once its recording has ended; giving it back twice counts once.
 */
export function takeMicrophoneForPage(): () => void {
  pageRecordings += 1;
  for (const yieldMicrophone of sessions) yieldMicrophone();
  let isHeld = true;
  return () => {
    if (!isHeld) return;
    isHeld = false;
    pageRecordings -= 1;
  };
}
