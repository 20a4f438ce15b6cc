// What the text form's input invites: anything before a session and in a typed one; in a voice
// session, typing as well as speaking while the microphone is live, or typing alone without it.

export type FormPlaceholderKey = "askAnythingPrompt" | "typeHerePrompt" | "typeSomethingPrompt";

export function formPlaceholder(session: { sessionActive: boolean; textMode: boolean; micLive: boolean }): FormPlaceholderKey {
  if (!session.sessionActive || session.textMode) return "askAnythingPrompt";
  return session.micLive ? "typeHerePrompt" : "typeSomethingPrompt";
}
