// Push-to-talk: Space held records with a recorder of its own, the assistant's voice ducked meanwhile;
// the words are asked at once, or queued while the assistant thinks or speaks and asked as soon as the
// session listens again. A hold too short or too quiet to send, and a transcription refused or out of
// reach, are said on screen. Page thread.
import type { Timers } from "../shared/timers";
import type { RecordedAudio, UtteranceRecording, VoiceRecorder } from "../recording";
import type { TalkError } from "../shared/talkKinds";
import { utteranceNotice, utteranceProblem } from "./utteranceProblem";
import { heardWords, type Heard } from "./utteranceText";
import type { VoiceState } from "../shared/talkKinds";
import { reportDropped } from "../../logging";

export const kDuckedVolume = 0.12;
const kQueueCheckMs = 200;

export interface PushToTalkHost {
  timers: Timers;
  volume: { current: number };
  /** The session's recorder: there is one while a microphone is open. */
  recorder(): VoiceRecorder | null;
  hasAudioContext(): boolean;
  /** The voice-state reference, read by every continuation. */
  voiceState(): VoiceState;
  isMuted(): boolean;
  setMuted(muted: boolean): void;
  /** Push-to-talk records the words (true) or has let go of them (false): the detector must not
   * record the same words meanwhile. */
  held(isHeld: boolean): void;
  transcribe(audio: RecordedAudio): Promise<Heard>;
  /** A recording that cannot start is said on screen. */
  cannotRecord(): void;
  showError(error: TalkError): void;
  /** The person paused meanwhile: words heard after it are not asked. */
  isPaused(): boolean;
  showBadges(badges: { recording: boolean; queued: boolean }): void;
  showTranscript(text: string): void;
  /** "thinking", "message_sent" and `ask`. */
  send(text: string): Promise<void>;
}

export class PushToTalk {
  private recording: UtteranceRecording | null = null;
  private queued: string | null = null;
  private queueCheck: unknown = null;
  private savedMuted = false;
  private isActive = false;

  constructor(private readonly host: PushToTalkHost) {}

  /** Space down. Ignored when already held, or without an open microphone and audio context. */
  press(): void {
    const recorder = this.host.recorder();
    if (this.isActive || !recorder || !this.host.hasAudioContext()) return;
    this.isActive = true;
    this.savedMuted = this.host.isMuted();
    this.host.setMuted(false);
    this.host.volume.current = kDuckedVolume;
    this.showBadges();
    this.host.held(true);
    this.recording = recorder.start((audio) => {
      this.stopped(audio).catch(reportDropped("pushToTalk: stopped"));
    });
    if (this.recording) return;
    this.finish();
    this.host.cannotRecord();
  }

  /** Space up. */
  release(): void {
    if (this.isActive && this.recording?.isRecording) this.recording.stop();
  }

  /** The queued words, taken by whoever asks them first; null when none wait. */
  takeQueued(): string | null {
    const text = this.queued;
    this.queued = null;
    if (this.queueCheck !== null) this.host.timers.clearInterval(this.queueCheck);
    this.queueCheck = null;
    if (text !== null) this.showBadges();
    return text;
  }

  dispose(): void {
    this.recording?.drop();
    this.takeQueued();
  }

  private finish(): void {
    this.isActive = false;
    this.host.held(false);
    this.recording = null;
    this.host.volume.current = 1;
    this.host.setMuted(this.savedMuted);
    this.showBadges();
  }

  private async stopped(audio: RecordedAudio): Promise<void> {
    this.finish();
    const problem = utteranceProblem(audio);
    if (problem) {
      this.host.showError(utteranceNotice(problem));
      return;
    }
    const heard = await heardWords(this.host.transcribe(audio), "pushToTalk: transcribe");
    if ("error" in heard) {
      this.host.showError(heard.error);
      return;
    }
    if (heard.text === "" || this.host.isPaused()) return;
    const state = this.host.voiceState();
    this.host.showTranscript(heard.text);
    if (state === "speaking" || state === "thinking") this.queue(heard.text);
    else await this.host.send(heard.text).catch(reportDropped("pushToTalk: send"));
  }

  private queue(text: string): void {
    this.queued = text;
    this.showBadges();
    if (this.queueCheck !== null) return;
    this.queueCheck = this.host.timers.setInterval(() => {
      if (this.host.voiceState() !== "listening") return;
      const waiting = this.takeQueued();
      if (waiting !== null) this.host.send(waiting).catch(reportDropped("pushToTalk: send"));
    }, kQueueCheckMs);
  }

  private showBadges(): void {
    this.host.showBadges({ recording: this.isActive, queued: this.queued !== null });
  }
}
