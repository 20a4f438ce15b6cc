// A page's own recording (Learn's spoken answer) takes the microphone from the talk session, which stays
// mounted behind every page: while the page records, only the page hears the words. Page thread.
const sessions = new Set<() => void>();

/** The talk session's side: `yieldMicrophone` runs whenever a page starts a recording of its own. */
export function onPageRecording(yieldMicrophone: () => void): () => void {
  sessions.add(yieldMicrophone);
  return () => sessions.delete(yieldMicrophone);
}

/** A page is about to open the microphone for a recording of its own. */
export function takeMicrophoneForPage(): void {
  for (const yieldMicrophone of sessions) yieldMicrophone();
}
