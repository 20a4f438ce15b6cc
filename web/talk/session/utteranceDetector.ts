// The detector's side of a voice session: the loop that hears an onset and an end, the recording it
// makes in between, and that recording's words asked as a turn. A loop that calibrates first records
// from its start, so words said then are kept when the calibration heard them. Speaking over the
// assistant ends its voice. Nothing is recorded while muted, while push-to-talk holds the words or while
// a dictation runs, and a session that no longer listens neither transcribes nor asks. Page thread.
import { isNativeHost, speech } from "../../native";
import { bestEffort } from "../../logging";
import {
  heardWords,
  ListeningLoop,
  stoppedUtteranceFate,
  utteranceNotice,
  utteranceProblem,
  type Heard,
  type VoiceActivityDetector,
} from "../listening";
import type { RecordedAudio, UtteranceRecording } from "../recording";
import type { Timers } from "../shared/timers";
import type { SessionEvents } from "./sessionEvents";
import type { SessionMicrophone } from "./sessionMicrophone";
import type { TalkSnapshotStore } from "./talkSnapshot";

export interface UtteranceDetectorHost {
  store: TalkSnapshotStore;
  microphone: SessionMicrophone;
  detector: VoiceActivityDetector;
  amplitude: { current: number };
  timers: Timers;
  now: () => number;
  events: SessionEvents;
  transcribe(audio: RecordedAudio): Promise<Heard>;
  /** "thinking", "message_sent" and the turn. */
  send(text: string): Promise<void>;
}

export class UtteranceDetector {
  private recording: UtteranceRecording | null = null;
  private isDictating = false;
  /** Push-to-talk records these words with a recorder of its own. */
  private isPushToTalkHeld = false;
  private readonly loop: ListeningLoop;

  constructor(private readonly host: UtteranceDetectorHost) {
    const { store } = host;
    this.loop = new ListeningLoop({
      detector: host.detector,
      analyser: () => host.microphone.analyser,
      mayListen: () => !store.current.userPaused && store.voiceState === "listening",
      onLevel: (level) => {
        host.amplitude.current = level;
      },
      onOnset: (now) => this.onOnset(now),
      onQuietCalibration: () => this.dropRecording(),
      onEnd: () => {
        // The bench times the way from this cut to the request (see transcribe).
        performance.mark("quvo:utterance-cut");
        this.recording?.stop();
      },
      timers: host.timers,
      now: host.now,
    });
    host.events.on("pushToTalkHeld", (isHeld) => {
      this.isPushToTalkHeld = isHeld;
      if (isHeld) this.dropRecording();
    });
    host.events.on("turnAsked", () => this.cancel());
  }

  start(): void {
    this.loop.start();
    if (this.host.detector.isCalibrating) this.record(this.host.now());
  }

  /** The frame and end timers stop; a recording in progress is stopped and dropped. */
  cancel(): void {
    this.loop.cancel();
    this.dropRecording();
  }

  /** After a turn: the room's level is measured again before the session listens. */
  measureRoom(isCurrent: () => boolean): Promise<void> {
    return this.loop.measureRoom(isCurrent);
  }

  /** Mute: what was said so far is processed as any other utterance. */
  cutRecording(): void {
    this.recording?.stop();
  }

  private dropRecording(): void {
    this.recording?.drop();
    this.recording = null;
  }

  /** While dictation runs the detector records nothing, so dictated words never become a turn too. */
  setDictating(isDictating: boolean): void {
    this.isDictating = isDictating;
    if (isDictating) this.dropRecording();
  }

  private onOnset(now: number): void {
    // Barge-in: the user speaking ends the system voice.
    if (isNativeHost()) bestEffort(speech.stopSpeech(), "talkSession: stopSpeech");
    this.record(now);
  }

  /** A recording from `onsetAt`, unless one runs already (the calibration's) or nothing may record. */
  private record(onsetAt: number): void {
    const recorder = this.host.microphone.recorder;
    if (this.host.store.current.muted || !recorder || this.recording?.isRecording) return;
    if (this.isPushToTalkHeld || this.isDictating) return;
    this.recording = recorder.start((audio, recording) => {
      if (this.recording === recording) this.recording = null;
      bestEffort(this.utteranceStopped(audio, onsetAt), "talkSession: utteranceStopped");
    });
    if (!this.recording) this.host.microphone.showCannotRecord();
  }

  private isListening(): boolean {
    return !this.host.store.current.userPaused && this.host.store.voiceState === "listening";
  }

  private async utteranceStopped(audio: RecordedAudio, onsetAt: number): Promise<void> {
    const { store } = this.host;
    const fate = stoppedUtteranceFate({ onsetAt, stoppedAt: this.host.now(), isListening: this.isListening() });
    if (fate === "stale") return;
    const problem = fate === "tooShort" ? "tooShort" : utteranceProblem(audio);
    if (problem) {
      store.publish({ error: utteranceNotice(problem) });
      return;
    }
    const heard = await heardWords(this.host.transcribe(audio), "utteranceDetector: transcribe");
    if ("error" in heard) {
      store.publish({ error: heard.error });
      return;
    }
    // The first transcription back with words starts the turn; a later one finds the state moved on.
    if (heard.text === "" || !this.isListening()) return;
    store.publish({ error: null, transcript: heard.text });
    await this.host.send(heard.text);
  }
}
