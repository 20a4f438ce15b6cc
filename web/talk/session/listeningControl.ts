// When a voice session listens: pause and resume, interrupting the assistant, going on by voice after a
// typed start or a microphone that could not be had, and listening again once a turn's voice ends.
// Push-to-talk words queued meanwhile are asked the moment the session listens. Page thread.
import { isNativeHost, speech } from "../../native";
import { bestEffort } from "../../logging";
import type { PushToTalk } from "../listening";
import type { SessionEvents } from "./sessionEvents";
import type { SessionMicrophone } from "./sessionMicrophone";
import type { TalkSnapshotStore } from "./talkSnapshot";
import type { UtteranceDetector } from "./utteranceDetector";

export interface ListeningControlHost {
  store: TalkSnapshotStore;
  microphone: SessionMicrophone;
  utterances: UtteranceDetector;
  pushToTalk: PushToTalk;
  amplitude: { current: number };
  events: SessionEvents;
  unlockAudio(): void;
  /** "thinking", "message_sent" and the turn. */
  send(text: string): Promise<void>;
  isDisposed(): boolean;
}

export class ListeningControl {
  /** The session was paused for a page's recording, not by the person: it listens again afterwards. */
  private isPausedForPage = false;

  constructor(private readonly host: ListeningControlHost) {}

  /** Starts the detector's loop, unless paused, not listening or without an analyser. */
  startListening(): void {
    const { store, microphone } = this.host;
    if (store.current.userPaused || store.voiceState !== "listening" || !microphone.analyser) return;
    const queued = this.host.pushToTalk.takeQueued();
    if (queued !== null) {
      bestEffort(this.host.send(queued), "talkSession: send");
      return;
    }
    this.host.utterances.start();
  }

  /** The microphone for a first start and for a typed session that goes on by voice. */
  async openVoice(): Promise<void> {
    if (await this.host.microphone.open()) this.listen();
  }

  /** The pill: acts only while listening or idle, or while paused. */
  async togglePause(): Promise<void> {
    const { userPaused, voiceState } = this.host.store.current;
    if (this.continuesWithoutMicrophone()) await this.continueByVoice();
    else if (userPaused) await this.resume();
    else if (voiceState === "idle") this.listen();
    else if (voiceState === "listening") this.pause();
  }

  /** The shell's toggle on an active session: as the pill, read against the voice-state reference. */
  async toggle(): Promise<void> {
    const { store } = this.host;
    if (this.continuesWithoutMicrophone()) await this.continueByVoice();
    else if (store.current.userPaused) await this.resume();
    else if (store.voiceState === "listening") this.pause();
    else if (store.voiceState === "idle") this.listen();
  }

  /**
   * A page records on its own (Learn's spoken answer): the session stops its turn, pauses and lets the
   * microphone go, so that only the page hears the words. A voice session that was not paused already
   * listens again once the page gives the microphone back.
   */
  yieldMicrophone(): void {
    const { store } = this.host;
    if (!store.current.sessionActive) {
      this.host.microphone.release();
      return;
    }
    if (store.voiceState === "thinking" || store.voiceState === "speaking") this.interrupt();
    if (!store.current.textMode && !store.current.userPaused) this.isPausedForPage = true;
    if (!store.current.textMode || this.host.microphone.isOpen) this.pause();
  }

  /** The page's recording has ended: a session it paused resumes, unless it ended or went typed meanwhile. */
  async takeMicrophoneBack(): Promise<void> {
    if (!this.isPausedForPage) return;
    this.isPausedForPage = false;
    const { sessionActive, textMode } = this.host.store.current;
    if (!sessionActive || textMode || this.host.isDisposed() || this.host.microphone.isOpen) return;
    await this.resume();
  }

  /** Stops the assistant: the turn's stream and voice end, and the session listens again. */
  interrupt(): void {
    const { store } = this.host;
    this.host.events.emit("interrupted", null);
    this.host.amplitude.current = 0;
    if (isNativeHost()) bestEffort(speech.stopSpeech(), "talkSession: stopSpeech");
    // A typed session has nothing to listen with: its turns end in "idle", an interrupted one too.
    store.setVoiceState(store.current.textMode ? "idle" : "listening");
    this.startListening();
  }

  /** The voice has finished: "idle" for a typed session; a voice session measures the room and listens. */
  async afterTurn(isCurrent: () => boolean): Promise<void> {
    const { store } = this.host;
    this.host.amplitude.current = 0;
    store.publish({ transcript: "" });
    if (store.current.textMode) {
      store.setVoiceState("idle");
      return;
    }
    store.setVoiceState("listening");
    await this.host.utterances.measureRoom(isCurrent);
    if (!isCurrent() || this.host.isDisposed()) return;
    const queued = this.host.pushToTalk.takeQueued();
    if (queued !== null) await this.host.send(queued);
    else this.startListening();
  }

  /**
   * A session idling with nothing to listen with (a typed one, or one whose microphone could not be
   * opened): the pill, Alt+Space or a listen item go on by voice, opening the microphone as a first
   * start does. A pause that let the microphone go resumes instead.
   */
  private continuesWithoutMicrophone(): boolean {
    const { store, microphone } = this.host;
    const { textMode, userPaused } = store.current;
    return store.voiceState === "idle" && !userPaused && (textMode || !microphone.isOpen);
  }

  private async continueByVoice(): Promise<void> {
    this.host.unlockAudio();
    this.host.store.publish({ textMode: false, micScreen: null });
    if (this.host.microphone.canListen) this.listen();
    else await this.openVoice();
  }

  private listen(): void {
    this.host.store.setVoiceState("listening");
    this.startListening();
  }

  private async resume(): Promise<void> {
    this.host.store.publish({ userPaused: false });
    if (await this.host.microphone.reopen()) this.listen();
  }

  /**
   * Every pause lets the microphone go, the tap's and the toggle's alike, so the system's indicator goes
   * out whenever the session does not listen. A recording in progress is dropped: its words would be
   * stale by the time the session listens.
   */
  private pause(): void {
    const { store } = this.host;
    store.publish({ userPaused: true });
    this.host.utterances.cancel();
    this.host.microphone.release();
    store.setVoiceState("idle");
  }
}
