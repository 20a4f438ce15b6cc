// Dictating feedback: a simpler detector than the talk loop's, with a fixed threshold and no
// calibration. Each utterance is recorded, transcribed without voice emotion, and its words are
// handed on. While it runs the talk session records nothing of its own.
import { rmsLevel, utteranceProblem, type LevelSource } from "../listening";
import type { Timers } from "../shared/timers";
import type { RecordedAudio, UtteranceRecording, VoiceRecorder } from "../recording";
import type { Heard } from "../listening";
import { reportDropped, reportFailure } from "../../logging";

export const kDictationThreshold = 0.025;
export const kDictationFrameMs = 33;
export const kDictationSilenceMs = 1_200;

export interface DictationInput {
  analyser: LevelSource & { fftSize: number };
  recorder: VoiceRecorder;
  context: AudioContext;
}

export interface DictationDeps {
  input(): Promise<DictationInput | null>;
  setSessionDictating(isDictating: boolean): void;
  transcribe(audio: RecordedAudio, context: AudioContext): Promise<Heard>;
  onWords(text: string): void;
  timers: Timers;
  now: () => number;
}

export class FeedbackDictation {
  private frame: unknown = null;
  private recording: UtteranceRecording | null = null;
  private lastLoudAt = 0;
  /** Bumped by every stop, so a microphone or a transcription that arrives late is let go. */
  private run = 0;

  constructor(private readonly deps: DictationDeps) {}

  get isRunning(): boolean {
    return this.frame !== null;
  }

  /** Answers whether it listens; without a microphone it ends at once. */
  async start(): Promise<boolean> {
    this.stop();
    const run = ++this.run;
    this.deps.setSessionDictating(true);
    let input: DictationInput | null;
    try {
      input = await this.deps.input();
    } catch (error) {
      reportFailure("feedbackDictation: start", error);
      input = null;
    }
    if (run !== this.run) return false;
    if (!input) {
      this.stop();
      return false;
    }
    const samples = new Float32Array(input.analyser.fftSize);
    this.frame = this.deps.timers.setInterval(() => this.step(input, samples, run), kDictationFrameMs);
    return true;
  }

  /** The loop, its timer and a recording in progress all end; what that recording heard is dropped. */
  stop(): void {
    this.run += 1;
    if (this.frame !== null) this.deps.timers.clearInterval(this.frame);
    this.frame = null;
    this.recording?.drop();
    this.recording = null;
    this.deps.setSessionDictating(false);
  }

  private step(input: DictationInput, samples: Float32Array<ArrayBuffer>, run: number): void {
    input.analyser.getFloatTimeDomainData(samples);
    const now = this.deps.now();
    if (rmsLevel(samples) > kDictationThreshold) {
      this.lastLoudAt = now;
      this.recording ??= input.recorder.start((audio, recording) => {
        if (this.recording === recording) this.recording = null;
        this.heard(audio, input.context, run);
      });
    } else if (this.recording && now - this.lastLoudAt >= kDictationSilenceMs) {
      this.recording.stop();
    }
  }

  private heard(audio: RecordedAudio, context: AudioContext, run: number): void {
    // Dictation says nothing of its failures: what could not be heard is simply not written.
    if (utteranceProblem(audio)) return;
    this.deps
      .transcribe(audio, context)
      .then((heard) => {
        if (run === this.run && heard.kind === "text" && heard.text !== "") this.deps.onWords(heard.text);
      })
      .catch(reportDropped("feedbackDictation: transcribe"));
  }
}
