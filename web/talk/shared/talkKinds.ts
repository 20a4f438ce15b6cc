// The kinds every part of the talk loop shares, kept on the bottom floor so that no part imports
// another for them: the voice states, what the error banner can say and how the user sounded.

/** Written only by the talk session, read by the header, the tray and the orb. */
export const voiceStates = ["idle", "listening", "thinking", "speaking"] as const;

export type VoiceState = (typeof voiceStates)[number];

/** Which message a failed turn shows: a key of the "talk" translation namespace. */
export type TurnFailureMessage = "noConnection" | "somethingWrong" | "tookTooLong";

/** What the talk screen's error banner can say: keys of the "talk" translation namespace. */
export type TalkError =
  | { key: TurnFailureMessage }
  | { key: "transcribeFailed"; status: number }
  | { key: "transcriptionUnreachable" }
  | { key: "recordingUnavailable" }
  | { key: "utteranceTooShort" }
  | { key: "utteranceTooQuiet" }
  /** Not a failure: the reply went past what one may be, and what came of it is kept. */
  | { key: "replyCut" };

/** A rough label for how the user sounded in one utterance. */
export type VoiceEmotion = "calm" | "curious" | "melancholy" | "playful" | "warm" | "excited" | "energized";
