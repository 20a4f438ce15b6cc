// Why a recorded utterance is not worth sending, said on screen instead of a transcription that could
// only fail: too few bytes or too short to hear words in, or too quiet to hold any. Containers are not
// decoded here, so only their size is judged.
import { kRawSampleRate, recordedBytes, type RecordedAudio } from "../recording";
import type { TalkError } from "../shared/talkKinds";
import { rmsLevel } from "./listeningLoop";
import { kMinimumUtteranceBytes } from "./voiceActivityDetector";

/** Shorter than this, no recognizer hears a word. */
const kShortestSeconds = 0.3;
/** Quieter than this over the whole recording, nothing was said into the microphone. */
export const kQuietestLevel = 0.01;

export type UtteranceProblem = "tooShort" | "tooQuiet";

export function utteranceProblem(audio: RecordedAudio): UtteranceProblem | null {
  if (recordedBytes(audio) < kMinimumUtteranceBytes) return "tooShort";
  if (audio.kind === "container") return null;
  if (audio.samples.length < kShortestSeconds * kRawSampleRate) return "tooShort";
  return rmsLevel(audio.samples) < kQuietestLevel ? "tooQuiet" : null;
}

/** What the talk screen's banner says of it. */
export function utteranceNotice(problem: UtteranceProblem): TalkError {
  return { key: problem === "tooShort" ? "utteranceTooShort" : "utteranceTooQuiet" };
}
