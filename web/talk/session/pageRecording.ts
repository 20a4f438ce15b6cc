// A page's own recording (Learn's spoken answer) takes the microphone from the talk session, which stays
// mounted behind every page: while the page records, only the page hears the words, and the session
// does not start or resume listening until the page gives the microphone back. Once every page
// recording has ended, the session gets it back. Page thread.
export interface PageRecordingSide {
  /** A page starts a recording of its own. */
  yieldMicrophone(): void;
  /** The last page recording has ended. */
  takeMicrophoneBack(): void;
}

const sessions = new Set<PageRecordingSide>();
let pageRecordings = 0;

/** The talk session's side: told whenever a page starts a recording and when the last one ends. */
export function onPageRecording(side: PageRecordingSide): () => void {
  sessions.add(side);
  return () => sessions.delete(side);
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
  for (const session of sessions) session.yieldMicrophone();
  let isHeld = true;
  return () => {
    if (!isHeld) return;
    isHeld = false;
    pageRecordings -= 1;
    if (pageRecordings === 0) for (const session of sessions) session.takeMicrophoneBack();
  };
}
