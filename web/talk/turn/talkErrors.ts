// What the talk screen's error banner can say: keys of the "talk" translation namespace.
import type { TurnFailureMessage } from "./streamFailure";

export type TalkError =
  | { key: TurnFailureMessage }
  | { key: "transcribeFailed"; status: number }
  | { key: "transcriptionUnreachable" }
  | { key: "recordingUnavailable" }
  | { key: "utteranceTooShort" }
  | { key: "utteranceTooQuiet" }
  /** Not a failure: the reply went past what one may be, and what came of it is kept. */
  | { key: "replyCut" };
