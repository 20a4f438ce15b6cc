// The talk session: a voice or a typed session, the taps, keys and shell toggle that drive it, the
// microphone screen and the turns. It makes the parts and owns what they share (the snapshot store, the
// audio engine, the levels). A spoken turn runs down them in order: the microphone, the detector's
// utterances (or push-to-talk), the listening control, the turns. Each part takes one host of what it
// needs; the parts hear of one another only by the session's named events (see sessionEvents), except
// that the listening control drives the microphone, the detector and push-to-talk's queue it governs,
// and a turn ends through the control and writes the document panel. Page thread.
import { getSessionId, track } from "../../analytics";
import { chatLocal, currentInferenceMode } from "../inference";
import { localStore } from "../../memory";
import { microphone } from "../../native";
import { bestEffort, reportDropped } from "../../logging";
import { sessionAudioEngine, speechLanguageTag, type AudioEngine } from "../speech";
import { Conversation, Turns, type ChatLocal, type FileContext, type ImageAttachment, type TurnHost } from "../turn";
import { emotionColour, stripReplyTags } from "../reply";
import {
  browserGetUserMedia,
  classifyVoiceEmotion,
  PushToTalk,
  transcribeUtterance,
  VoiceActivityDetector,
  type GetUserMedia,
  type Heard,
} from "../listening";
import { LatestPerFrame } from "./latestPerFrame";
import { ListeningControl } from "./listeningControl";
import { MessageExtras } from "./messageExtras";
import { SessionDocument } from "./sessionDocument";
import { SessionEvents } from "./sessionEvents";
import { SessionMicrophone, type DictationInput } from "./sessionMicrophone";
import { TalkSnapshotStore, type TalkSnapshot } from "./talkSnapshot";
import { UtteranceDetector } from "./utteranceDetector";
import { markTalked } from "./talkedMark";
import { browserTimers, type Timers } from "../shared/timers";
import { openVoiceRecorder, type OpenVoiceRecorder, type RecordedAudio } from "../recording";
import type { VoiceState } from "../shared/talkKinds";

const kRetryDelayMs = 50;

export interface TalkSessionDeps {
  timers: Timers;
  now: () => number;
  getUserMedia: GetUserMedia;
  createEngine: () => AudioEngine;
  /** How this session records; the first choice is kept for the session's later microphones. */
  openRecorder: OpenVoiceRecorder;
  inferenceMode: () => string;
  chatLocal?: ChatLocal;
  conversation?: Conversation;
  languageTag?: string;
}

export function browserSessionDeps(): TalkSessionDeps {
  return {
    timers: browserTimers,
    now: () => performance.now(),
    getUserMedia: browserGetUserMedia,
    createEngine: () => sessionAudioEngine(),
    openRecorder: openVoiceRecorder,
    inferenceMode: currentInferenceMode,
    chatLocal,
  };
}

export class TalkSession {
  readonly amplitude = { current: 0 };
  readonly volume = { current: 1 };
  readonly conversation: Conversation;
  private readonly store = new TalkSnapshotStore();
  private readonly events = new SessionEvents();
  private engine: AudioEngine | null = null;
  private isDisposed = false;
  private readonly detector = new VoiceActivityDetector();
  private readonly microphone: SessionMicrophone;
  private readonly utterances: UtteranceDetector;
  private readonly pushToTalk: PushToTalk;
  private readonly control: ListeningControl;
  private readonly extras: MessageExtras;
  private readonly document: SessionDocument;
  private readonly turns: Turns;
  // A streaming reply is drawn with its newest text once a frame; anything the turn shows after it
  // (a state, an error, the turn's end) hands that text on first.
  private readonly reply = new LatestPerFrame<string>((reply) => this.store.publish({ reply }));

  constructor(private readonly deps: TalkSessionDeps = browserSessionDeps()) {
    this.conversation = deps.conversation ?? new Conversation();
    const store = this.store;
    this.microphone = new SessionMicrophone({
      store,
      getUserMedia: deps.getUserMedia,
      openRecorder: deps.openRecorder,
      createContext: () => {
        this.engine ??= deps.createEngine();
        return this.engine.createContext();
      },
      isDisposed: () => this.isDisposed,
    });
    this.utterances = new UtteranceDetector({
      store,
      microphone: this.microphone,
      detector: this.detector,
      amplitude: this.amplitude,
      timers: deps.timers,
      now: deps.now,
      events: this.events,
      transcribe: (audio) => this.transcribe(audio),
      send: (text) => this.send(text),
    });
    this.pushToTalk = new PushToTalk({
      timers: deps.timers,
      volume: this.volume,
      recorder: () => this.microphone.recorder,
      hasAudioContext: () => this.microphone.context !== null,
      voiceState: () => store.voiceState,
      isMuted: () => store.current.muted,
      setMuted: (muted) => store.publish({ muted }),
      held: (isHeld) => this.events.emit("pushToTalkHeld", isHeld),
      transcribe: (audio) => this.transcribe(audio),
      cannotRecord: () => this.microphone.showCannotRecord(),
      showError: (error) => store.publish({ error }),
      isPaused: () => store.current.userPaused,
      showBadges: (pushToTalk) => store.publish({ pushToTalk }),
      showTranscript: (transcript) => store.publish({ transcript }),
      send: (text) => this.send(text),
    });
    this.control = new ListeningControl({
      store,
      microphone: this.microphone,
      utterances: this.utterances,
      pushToTalk: this.pushToTalk,
      amplitude: this.amplitude,
      events: this.events,
      unlockAudio: () => this.unlockAudio(),
      send: (text) => this.send(text),
      isDisposed: () => this.isDisposed,
    });
    this.extras = new MessageExtras(this.conversation, store, this.events);
    this.document = new SessionDocument(store);
    this.turns = new Turns(this.turnHost(), {
      inferenceMode: deps.inferenceMode,
      chatLocal: deps.chatLocal,
      timers: deps.timers,
    });
    this.events.on("interrupted", () => this.turns.interrupt());
  }

  // ——— what the screen reads

  getSnapshot = (): TalkSnapshot => this.store.current;

  subscribe = (listener: () => void): (() => void) => this.store.subscribe(listener);

  /** The voice-state reference, which can run ahead of the rendered state. */
  get voiceState(): VoiceState {
    return this.store.voiceState;
  }

  // ——— starting

  /** A spoken session. Ignored while a session is active. */
  async startVoiceSession(): Promise<void> {
    if (this.store.current.sessionActive) return;
    this.unlockAudio();
    track("page_view", { page: "chat" });
    this.beginSession(false);
    track("chat_started");
    await this.control.openVoice();
  }

  /** A typed session: no microphone, and each turn ends in "idle". Ignored while a session is active. */
  startTextSession(): void {
    if (this.store.current.sessionActive) return;
    this.unlockAudio();
    track("page_view", { page: "chat" });
    track("chat_started", { mode: "text" });
    this.beginSession(true);
    this.store.setVoiceState("idle");
  }

  /**
   * The text form: a typed message starts a typed session when none is active, and is asked only while
   * the session listens or idles. Answers whether it was taken (else it stays in the input).
   */
  sendTyped(text: string): boolean {
    const typed = text.trim();
    if (typed === "") return false;
    if (this.store.current.sessionActive) this.unlockAudio();
    else this.startTextSession();
    if (this.store.voiceState !== "listening" && this.store.voiceState !== "idle") return false;
    this.store.publish({ transcript: typed });
    bestEffort(this.ask(typed), "talkSession: ask");
    return true;
  }

  /** A starter prompt: a typed session that asks the prompt at once. */
  askStarter(text: string): void {
    this.startTextSession();
    this.store.publish({ transcript: text });
    bestEffort(this.ask(text), "talkSession: ask");
  }

  /** The error banner's "Retry": the last asked text once more. */
  retry(): void {
    const { lastAsked } = this.store.current;
    this.store.publish({ error: null });
    if (lastAsked !== "") bestEffort(this.ask(lastAsked), "talkSession: ask");
  }

  // ——— the detector

  /** Starts the detector's loop, unless paused, not listening or without an analyser. */
  startListening(): void {
    this.control.startListening();
  }

  toggleMute(): void {
    const muted = !this.store.current.muted;
    this.store.publish({ muted });
    if (muted) this.utterances.cutRecording();
  }

  // ——— pause, interrupt, the tap, the toggle

  /** Acts only while listening or idle, or while paused. */
  togglePause(): Promise<void> {
    return this.control.togglePause();
  }

  /** Stops the assistant: the turn's stream and voice end, and the session listens again. */
  interrupt(): void {
    this.control.interrupt();
  }

  /** Escape: the turn in progress stops; outside a turn there is nothing to interrupt. */
  interruptTurn(): void {
    if (this.store.voiceState === "thinking" || this.store.voiceState === "speaking") this.interrupt();
  }

  /** The tap behind the controls. A turn stuck in "thinking" can be interrupted like a spoken one. */
  tap(): void {
    const { sessionActive, textMode } = this.store.current;
    const state = this.store.voiceState;
    if (!sessionActive) bestEffort(this.startVoiceSession(), "talkSession: startVoiceSession");
    else if (state === "speaking" || state === "thinking") this.interrupt();
    else if (!textMode) bestEffort(this.togglePause(), "talkSession: togglePause");
  }

  /** The shell's toggle: the desktop's context is gathered first, then the session acts on its state then. */
  async toggle(): Promise<void> {
    await this.conversation.desktop.gather();
    if (this.isDisposed) return;
    if (!this.store.current.sessionActive) await this.startVoiceSession();
    else await this.control.toggle();
  }

  /** The text the user just copied, kept for later requests while the clipboard switch is on. */
  clipboard(text: string): Promise<void> {
    return this.conversation.desktop.takeClipboard(text).catch(reportDropped("talkSession: takeClipboard"));
  }

  // ——— push-to-talk

  pushToTalkDown(): void {
    this.pushToTalk.press();
  }

  pushToTalkUp(): void {
    this.pushToTalk.release();
  }

  // ——— feedback dictation

  /** The microphone a dictation listens with; see SessionMicrophone.forDictation. */
  dictationInput(): Promise<DictationInput | null> {
    return this.microphone.forDictation();
  }

  setDictating(isDictating: boolean): void {
    this.utterances.setDictating(isDictating);
    if (!isDictating) this.microphone.dictationEnded();
  }

  /** A page records on its own: see ListeningControl.yieldMicrophone. */
  yieldMicrophone(): void {
    this.control.yieldMicrophone();
  }

  /** The page's recording has ended: see ListeningControl.takeMicrophoneBack. */
  takeMicrophoneBack(): Promise<void> {
    return this.control.takeMicrophoneBack();
  }

  // ——— the microphone screen

  /** "Try again": in the native shell the permission is asked for again after a moment. */
  retryMicrophone(): void {
    const wasNative = this.store.current.micScreen?.nativeDenied === true;
    this.store.publish({ micScreen: null, sessionActive: false });
    if (wasNative) this.deps.timers.setTimeout(() => bestEffort(this.startVoiceSession(), "talkSession: startVoiceSession"), kRetryDelayMs);
  }

  typeInstead(): void {
    this.store.publish({ micScreen: null, sessionActive: false });
    this.startTextSession();
  }

  openMicSettings(): void {
    bestEffort(microphone.openMicSettings(), "talkSession: openMicSettings");
  }

  // ——— the next message's extras

  attach(attachment: ImageAttachment | null): void {
    this.extras.attach(attachment);
  }

  attachFile(file: FileContext | null): void {
    this.extras.attachFile(file);
  }

  clearAttachments(): void {
    this.extras.clear();
  }

  closeDocument(): void {
    this.document.close();
  }

  // ——— turns

  ask(text: string): Promise<void> {
    if (text.trim() !== "") this.store.publish({ lastAsked: text });
    return this.turns.ask(text);
  }

  /** At mount: the stored history and, signed in, the document titles and shape catalogue. */
  async load(): Promise<void> {
    const lastReply = stripReplyTags(await this.conversation.load());
    if (this.store.current.reply === "" && lastReply !== "") this.store.publish({ reply: lastReply });
  }

  /** Unmount: timers stop, the microphone is let go and the audio context closed. */
  dispose(): void {
    this.isDisposed = true;
    this.utterances.cancel();
    this.pushToTalk.dispose();
    this.turns.interrupt();
    this.microphone.close();
    this.store.forgetListeners();
  }

  // ——— inside

  private unlockAudio(): void {
    this.engine ??= this.deps.createEngine();
    this.engine.unlock();
  }

  private beginSession(textMode: boolean): void {
    markTalked();
    this.store.publish({ textMode, sessionActive: true });
    getSessionId();
    bestEffort(localStore.purgeOldTurns(), "talkSession: purgeOldTurns");
  }

  /** With voice emotion: the label goes with the next request and tints the orb. */
  private transcribe(audio: RecordedAudio): Promise<Heard> {
    const context = this.microphone.context;
    if (!context) return Promise.reject(new Error("no audio context"));
    return transcribeUtterance(audio, context, (samples) => {
      const label = classifyVoiceEmotion(samples);
      this.conversation.voiceEmotion = label;
      this.store.updateOrb({ colour: emotionColour(label) });
    });
  }

  private async send(text: string): Promise<void> {
    this.store.claimVoiceState("thinking");
    track("message_sent");
    await this.ask(text);
  }

  private turnHost(): TurnHost {
    const store = this.store;
    return {
      conversation: this.conversation,
      panel: this.document,
      amplitude: this.amplitude,
      volume: this.volume,
      languageTag: this.deps.languageTag ?? speechLanguageTag(),
      engine: () => this.engine,
      setVoiceState: (state) => {
        this.reply.flush();
        store.setVoiceState(state);
      },
      showError: (error) => {
        this.reply.flush();
        store.publish({ error });
      },
      cancelDetector: () => this.events.emit("turnAsked", null),
      showReply: (reply) => this.reply.push(reply),
      attachmentsTaken: () => this.events.emit("attachmentsSent", null),
      orb: () => store.current.orb,
      updateOrb: (patch) => store.updateOrb(patch),
      endTurn: (isCurrent) => {
        this.reply.flush();
        return this.control.afterTurn(isCurrent);
      },
    };
  }
}
