// One meeting capture of the desktop shell at a time, and the transcript it leaves on the page. A
// capture owns its two event listeners from before the shell starts it until its last words arrive.
import { apiAnswer } from "../../api";
import { bestEffort, reportFailure } from "../../logging";
import { meeting, type MeetingTranscript, type TranscriptSegment, type Unlisten } from "../../native";
import { isDesktopNativeHost } from "../../platform";
import { isRecord } from "../../decode";
import { isScreenRecordingRefusal, transcriptOf, withSegment } from "./meetingTranscript";
import type { Timers } from "../shared/timers";

/**
 * How long a stopped capture waits for the shell's final transcript, the only carrier of the last
 * part-filled buffers, before it keeps what it heard up to the stop.
 */
export const kFinalTranscriptWaitMs = 60_000;

export type MeetingError = { kind: "screenRecording" } | { kind: "failed"; message: string };

export interface MeetingCaptureState {
  isCapturing: boolean;
  transcript: string;
  error: MeetingError | null;
}

interface Capture {
  unlisten: Unlisten[];
  /** Cleared by the user while it ran: nothing more of it is heard or kept. */
  isDismissed: boolean;
  fallback: unknown;
  /** Resolves with the text to keep once the capture has ended. */
  ended: Promise<string>;
  finish(text: string): void;
}

function failureText(failure: unknown): string {
  return failure instanceof Error ? failure.message : String(failure);
}

/** The recognizer key the shell is handed; empty when the server gives none. */
async function recognizerKey(): Promise<string> {
  try {
    const { ok, answer } = await apiAnswer("/stt-key");
    const key = ok && isRecord(answer) ? answer.key : undefined;
    return typeof key === "string" ? key : "";
  } catch (error) {
    reportFailure("meetingCapture: recognizerKey", error);
    return "";
  }
}

// A listener that came up while its partner failed is taken down again.
async function listenToCapture(
  onSegment: (segment: TranscriptSegment) => void,
  onReady: (transcript: MeetingTranscript) => void,
): Promise<Unlisten[]> {
  const listening = await Promise.allSettled([meeting.onMeetingSegment(onSegment), meeting.onMeetingTranscriptReady(onReady)]);
  const unlisten = listening.flatMap((outcome) => (outcome.status === "fulfilled" ? [outcome.value] : []));
  const failed = listening.find((outcome) => outcome.status === "rejected");
  if (failed) {
    for (const stop of unlisten) stop();
    throw failed.reason;
  }
  return unlisten;
}

export class MeetingCapture {
  private state: MeetingCaptureState = { isCapturing: false, transcript: "", error: null };
  private readonly watchers = new Set<() => void>();
  private capture: Capture | null = null;
  private isStarting = false;

  constructor(
    private readonly timers: Timers,
    readonly isSupported: boolean = isDesktopNativeHost(),
  ) {}

  readonly snapshot = (): MeetingCaptureState => this.state;

  readonly subscribe = (watcher: () => void): (() => void) => {
    this.watchers.add(watcher);
    return () => this.watchers.delete(watcher);
  };

  /** Does nothing when unsupported or already capturing. Failures end in `error`, never reject. */
  async startCapture(): Promise<void> {
    if (!this.isSupported || this.state.isCapturing || this.isStarting) return;
    this.isStarting = true;
    this.update({ error: null });
    const key = await recognizerKey();
    if (this.capture) this.close(this.capture);
    let finish: (text: string) => void = () => undefined;
    const ended = new Promise<string>((resolve) => (finish = resolve));
    const capture: Capture = { unlisten: [], isDismissed: false, fallback: undefined, ended, finish };
    try {
      capture.unlisten = await listenToCapture(
        (segment) => this.heardSegment(capture, segment),
        (transcript) => this.heardTranscript(capture, transcript),
      );
      this.capture = capture;
      await meeting.startMeetingCapture(key);
      this.update({ isCapturing: true });
    } catch (failure) {
      this.close(capture);
      const message = failureText(failure);
      if (isScreenRecordingRefusal(message)) {
        this.update({ error: { kind: "screenRecording" } });
        bestEffort(meeting.openScreenRecordingSettings(), "opening the screen-recording settings");
      } else {
        this.update({ error: { kind: "failed", message } });
      }
    } finally {
      this.isStarting = false;
    }
  }

  /**
   * Stops a running capture and resolves with the transcript to keep: the shell's final one, or what
   * was held when the stop answered if that never comes; empty for a dismissed capture. A failed stop
   * ends the capture at once with what was heard.
   */
  async stopCapture(): Promise<string> {
    const capture = this.capture;
    if (!this.isSupported || !this.state.isCapturing || !capture) return "";
    try {
      await meeting.stopMeetingCapture();
    } catch (failure) {
      this.update({ error: { kind: "failed", message: failureText(failure) } });
      this.end(capture, this.state.transcript);
      return capture.ended;
    }
    if (this.capture === capture && capture.fallback === undefined) {
      const heldAtStop = this.state.transcript;
      capture.fallback = this.timers.setTimeout(() => this.end(capture, heldAtStop), kFinalTranscriptWaitMs);
    }
    return capture.ended;
  }

  /** Empties the transcript; a capture that runs meanwhile is dismissed, its later words dropped. */
  clearTranscript(): void {
    if (this.capture) this.capture.isDismissed = true;
    this.update({ transcript: "" });
  }

  clearError(): void {
    this.update({ error: null });
  }

  /** The talk screen is going: its listeners go with it. */
  dispose(): void {
    if (this.capture) this.close(this.capture);
  }

  private heardSegment(capture: Capture, segment: TranscriptSegment): void {
    if (capture.isDismissed) return;
    this.update({ transcript: withSegment(this.state.transcript, segment) });
  }

  private heardTranscript(capture: Capture, transcript: MeetingTranscript): void {
    const text = transcriptOf(transcript.segments);
    if (!capture.isDismissed && text !== "") this.update({ transcript: text });
    this.end(capture, this.state.transcript);
  }

  private end(capture: Capture, kept: string): void {
    capture.finish(capture.isDismissed ? "" : kept);
    if (this.capture === capture) this.update({ isCapturing: false });
    this.close(capture);
  }

  private close(capture: Capture): void {
    for (const stop of capture.unlisten) stop();
    capture.unlisten = [];
    if (capture.fallback !== undefined) this.timers.clearTimeout(capture.fallback);
    capture.finish("");
    if (this.capture === capture) this.capture = null;
  }

  private update(patch: Partial<MeetingCaptureState>): void {
    this.state = { ...this.state, ...patch };
    for (const watcher of this.watchers) watcher();
  }
}
