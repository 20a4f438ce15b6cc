// What the talk loop, dictation and spoken answers record with: one recorder per open microphone,
// starting a recording at an utterance's start and handing its audio over when it stops.
import type { RecordedAudio } from "./recordedAudio";

export type RecorderKind = "media" | "samples";

/** One utterance in progress. A dropped one still stops, but its audio goes nowhere. */
export interface UtteranceRecording {
  readonly isRecording: boolean;
  stop(): void;
  drop(): void;
}

export type OnRecorded = (audio: RecordedAudio, recording: UtteranceRecording) => void;

export interface VoiceRecorder {
  readonly kind: RecorderKind;
  /** Null when this recording cannot start. */
  start(onRecorded: OnRecorded): UtteranceRecording | null;
  /** Leaves the graph; recordings in progress are let go. */
  close(): void;
}

/** What a recorder is made on: the open stream, the context and the stream's source node in it. */
export interface RecorderInput {
  stream: MediaStream;
  context: AudioContext;
  source: AudioNode;
}

/** Resolves to null when nothing can record here; `kind` repeats an earlier choice. */
export type OpenVoiceRecorder = (input: RecorderInput, kind?: RecorderKind) => Promise<VoiceRecorder | null>;
