// The talk session: a voice or a typed session, the detector that cuts the user's speech into
// utterances, push-to-talk, mute, pause and resume, interrupting the assistant, the shell's toggle, and
// the voice state the rest of the system sees. The voice-state reference is the one arbiter: every
// continuation (a recorder's stop, a transcription, the push-to-talk queue) reads it again and drops its
// result when the state has moved on. Page thread.
import { getSessionId, track } from "../analytics";
import { chatLocal } from "../localModel";
import { localStore } from "../memory";
import { isNativeHost, microphone, speech, talkEvents } from "../native";
import { AudioEngine } from "./speech";
import { type ChatLocal, Turns, type TurnHost } from "./turn";
import { Conversation } from "./turn";
import { emotionColour } from "./reply";
import { currentInferenceMode } from "./inferenceMode";
import { ListeningLoop } from "./listening";
import {
  browserGetUserMedia,
  connectMicrophone,
  kVoiceConstraints,
  openMicrophone,
  releaseStream,
  type GetUserMedia,
} from "./listening";
import { initialOrbState, type OrbPatch, type OrbState } from "./reply";
import { PushToTalk } from "./listening";
import { stripReplyTags } from "./reply";
import { speechLanguageTag } from "./speech";
import { markTalked } from "./talkedMark";
import type { TalkError } from "./turn";
import type { FileContext, ImageAttachment } from "./turn";
import { browserTimers, type Timers } from "./timers";
import {
  openVoiceRecorder,
  recordedBytes,
  type OpenVoiceRecorder,
  type RecordedAudio,
  type RecorderKind,
  type UtteranceRecording,
  type VoiceRecorder,
} from "./recording";
import { transcribeUtterance, type Heard } from "./listening";
import { keepsUtterance, VoiceActivityDetector } from "./listening";
import { classifyVoiceEmotion } from "./listening";
import type { VoiceState } from "./voiceState";
import { bestEffort, reportDropped } from "../logging";

const kRetryDelayMs = 50;

export interface DocumentPanel {
  isOpen: boolean;
  title: string;
  type: string;
  text: string;
  /** Known once the server has saved it; the panel shows "Saving…" until then. */
  savedId: string | null;
}

/** What the talk screen draws. */
export interface TalkSnapshot {
  voiceState: VoiceState;
  sessionActive: boolean;
  textMode: boolean;
  userPaused: boolean;
  muted: boolean;
  micLive: boolean;
  error: TalkError | null;
  /** What the user was last heard or typed to say; cleared when a turn ends. */
  transcript: string;
  /** The text of the last turn asked, kept for "Retry". */
  lastAsked: string;
  /** The reply of the current or last turn. */
  reply: string;
  /** Shown instead of the controls when the microphone cannot be had. */
  micScreen: { nativeDenied: boolean } | null;
  pushToTalk: { recording: boolean; queued: boolean };
  orb: OrbState;
  document: DocumentPanel | null;
  attachmentLabel: string | null;
  fileName: string | null;
}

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
    createEngine: () => new AudioEngine(),
    openRecorder: openVoiceRecorder,
    inferenceMode: currentInferenceMode,
    chatLocal,
  };
}

export const initialTalkSnapshot: TalkSnapshot = {
  voiceState: "idle",
  sessionActive: false,
  textMode: false,
  userPaused: false,
  muted: false,
  micLive: false,
  error: null,
  transcript: "",
  lastAsked: "",
  reply: "",
  micScreen: null,
  pushToTalk: { recording: false, queued: false },
  orb: initialOrbState,
  document: null,
  attachmentLabel: null,
  fileName: null,
};

export class TalkSession {
  readonly amplitude = { current: 0 };
  readonly volume = { current: 1 };
  readonly conversation: Conversation;
  private snapshot: TalkSnapshot = initialTalkSnapshot;
  private readonly listeners = new Set<() => void>();
  private voiceRef: VoiceState = "idle";
  private engine: AudioEngine | null = null;
  private context: AudioContext | null = null;
  private stream: MediaStream | null = null;
  private analyser: AnalyserNode | null = null;
  private recorder: VoiceRecorder | null = null;
  private recorderKind: RecorderKind | undefined;
  private detectorRecording: UtteranceRecording | null = null;
  private isDisposed = false;
  private isDictating = false;
  private readonly detector = new VoiceActivityDetector();
  private readonly loop: ListeningLoop;
  private readonly pushToTalk: PushToTalk;
  private readonly turns: Turns;

  constructor(private readonly deps: TalkSessionDeps = browserSessionDeps()) {
    this.conversation = deps.conversation ?? new Conversation();
    this.loop = new ListeningLoop({
      detector: this.detector,
      analyser: () => this.analyser,
      mayListen: () => !this.snapshot.userPaused && this.voiceRef === "listening",
      onLevel: (level) => {
        this.amplitude.current = level;
      },
      onOnset: (now) => this.onOnset(now),
      onEnd: () => {
        // The bench times the way from this cut to the request (see transcribe).
        performance.mark("quvo:utterance-cut");
        this.detectorRecording?.stop();
      },
      timers: deps.timers,
      now: deps.now,
    });
    this.pushToTalk = new PushToTalk({
      timers: deps.timers,
      volume: this.volume,
      recorder: () => this.recorder,
      hasAudioContext: () => this.context !== null,
      voiceState: () => this.voiceRef,
      isMuted: () => this.snapshot.muted,
      setMuted: (muted) => this.publish({ muted }),
      stopDetectorRecording: () => this.dropDetectorRecording(),
      transcribe: (audio) => this.transcribe(audio),
      cannotRecord: () => this.showCannotRecord(),
      showBadges: (pushToTalk) => this.publish({ pushToTalk }),
      showTranscript: (transcript) => this.publish({ transcript }),
      send: (text) => this.send(text),
    });
    this.turns = new Turns(this.turnHost(), {
      inferenceMode: deps.inferenceMode,
      chatLocal: deps.chatLocal,
      timers: deps.timers,
    });
  }

  // ——— what the screen reads

  getSnapshot = (): TalkSnapshot => this.snapshot;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** The voice-state reference, which can run ahead of the rendered state. */
  get voiceState(): VoiceState {
    return this.voiceRef;
  }

  // ——— starting

  /** A spoken session. Ignored while a session is active. */
  async startVoiceSession(): Promise<void> {
    if (this.snapshot.sessionActive) return;
    this.unlockAudio();
    track("page_view", { page: "chat" });
    this.beginSession(false);
    track("chat_started");
    await this.openVoice();
  }

  /** A typed session: no microphone, and each turn ends in "idle". Ignored while a session is active. */
  startTextSession(): void {
    if (this.snapshot.sessionActive) return;
    this.unlockAudio();
    track("page_view", { page: "chat" });
    track("chat_started", { mode: "text" });
    this.beginSession(true);
    this.setVoiceState("idle");
  }

  /**
   * The text form: a typed message starts a typed session when none is active, and is asked only while
   * the session listens or idles. Answers whether it was taken (else it stays in the input).
   */
  sendTyped(text: string): boolean {
    const typed = text.trim();
    if (typed === "") return false;
    if (this.snapshot.sessionActive) this.unlockAudio();
    else this.startTextSession();
    if (this.voiceRef !== "listening" && this.voiceRef !== "idle") return false;
    this.publish({ transcript: typed });
    bestEffort(this.ask(typed), "talkSession: ask");
    return true;
  }

  /** A starter prompt: a typed session that asks the prompt at once. */
  askStarter(text: string): void {
    this.startTextSession();
    this.publish({ transcript: text });
    bestEffort(this.ask(text), "talkSession: ask");
  }

  /** The error banner's "Retry": the last asked text once more. */
  retry(): void {
    const { lastAsked } = this.snapshot;
    this.publish({ error: null });
    if (lastAsked !== "") bestEffort(this.ask(lastAsked), "talkSession: ask");
  }

  // ——— the detector

  /** Starts the detector's loop, unless paused, not listening or without an analyser. */
  startListening(): void {
    if (this.snapshot.userPaused || this.voiceRef !== "listening" || !this.analyser) return;
    const queued = this.pushToTalk.takeQueued();
    if (queued !== null) {
      bestEffort(this.send(queued), "talkSession: send");
      return;
    }
    this.loop.start();
  }

  toggleMute(): void {
    const muted = !this.snapshot.muted;
    this.publish({ muted });
    // What was said so far is processed as any other utterance.
    if (muted) this.detectorRecording?.stop();
  }

  // ——— pause, interrupt, the tap, the toggle

  /** Acts only while listening or idle, or while paused. */
  async togglePause(): Promise<void> {
    const { userPaused, voiceState } = this.snapshot;
    if (this.continuesWithoutMicrophone()) await this.continueByVoice();
    else if (userPaused) await this.resume();
    else if (voiceState === "idle") this.listen();
    else if (voiceState === "listening") this.pause({ releasesMicrophone: true });
  }

  /** Stops the assistant: the turn's stream and voice end, and the session listens again. */
  interrupt(): void {
    this.turns.interrupt();
    this.amplitude.current = 0;
    if (isNativeHost()) bestEffort(speech.stopSpeech(), "talkSession: stopSpeech");
    // A typed session has nothing to listen with: its turns end in "idle", an interrupted one too.
    this.setVoiceState(this.snapshot.textMode ? "idle" : "listening");
    this.startListening();
  }

  /** Escape: the turn in progress stops; outside a turn there is nothing to interrupt. */
  interruptTurn(): void {
    if (this.voiceRef === "thinking" || this.voiceRef === "speaking") this.interrupt();
  }

  /** The tap behind the controls. A turn stuck in "thinking" can be interrupted like a spoken one. */
  tap(): void {
    const { sessionActive, textMode } = this.snapshot;
    const state = this.voiceRef;
    if (!sessionActive) bestEffort(this.startVoiceSession(), "talkSession: startVoiceSession");
    else if (state === "speaking" || state === "thinking") this.interrupt();
    else if (!textMode) bestEffort(this.togglePause(), "talkSession: togglePause");
  }

  /** The shell's toggle: the desktop's context is gathered first, then the session acts on its state then. */
  async toggle(): Promise<void> {
    await this.conversation.desktop.gather();
    if (this.isDisposed) return;
    if (!this.snapshot.sessionActive) await this.startVoiceSession();
    else if (this.continuesWithoutMicrophone()) await this.continueByVoice();
    else if (this.snapshot.userPaused) await this.resume();
    else if (this.voiceRef === "listening") this.pause({ releasesMicrophone: false });
    else if (this.voiceRef === "idle") this.listen();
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

  /**
   * The microphone and analyser a dictation listens with: the session's own, or, when it has none
   * (before a session, or paused), a microphone opened now and kept as the session's.
   */
  async dictationInput(): Promise<{ analyser: AnalyserNode; recorder: VoiceRecorder; context: AudioContext } | null> {
    if (!this.stream || !this.analyser || !this.context || !this.recorder) {
      const stream = await this.deps.getUserMedia(kVoiceConstraints);
      if (this.isDisposed) {
        releaseStream(stream);
        return null;
      }
      if (this.stream) releaseStream(this.stream);
      this.engine ??= this.deps.createEngine();
      this.context ??= this.engine.createContext();
      await this.attachStream(stream);
    }
    const { analyser, recorder, context } = this;
    return analyser && recorder && context ? { analyser, recorder, context } : null;
  }

  /** While dictation runs the detector records nothing, so dictated words never become a turn too. */
  setDictating(isDictating: boolean): void {
    this.isDictating = isDictating;
    if (isDictating) this.dropDetectorRecording();
  }

  // ——— the microphone screen

  /** "Try again": in the native shell the permission is asked for again after a moment. */
  retryMicrophone(): void {
    const wasNative = this.snapshot.micScreen?.nativeDenied === true;
    this.publish({ micScreen: null, sessionActive: false });
    if (wasNative) this.deps.timers.setTimeout(() => bestEffort(this.startVoiceSession(), "talkSession: startVoiceSession"), kRetryDelayMs);
  }

  typeInstead(): void {
    this.publish({ micScreen: null, sessionActive: false });
    this.startTextSession();
  }

  openMicSettings(): void {
    bestEffort(microphone.openMicSettings(), "talkSession: openMicSettings");
  }

  // ——— the next message's extras

  /** A second photo or screenshot replaces the first. */
  attach(attachment: ImageAttachment | null): void {
    this.conversation.attachment = attachment;
    this.publish({ attachmentLabel: attachment?.label ?? null });
  }

  attachFile(file: FileContext | null): void {
    this.conversation.file = file;
    this.publish({ fileName: file?.name ?? null });
  }

  /** The chip's ×: the attachment and the file both go. */
  clearAttachments(): void {
    this.conversation.takeAttachments();
    this.publish({ attachmentLabel: null, fileName: null });
  }

  closeDocument(): void {
    if (this.snapshot.document) this.publish({ document: { ...this.snapshot.document, isOpen: false } });
  }

  // ——— turns

  ask(text: string): Promise<void> {
    if (text.trim() !== "") this.publish({ lastAsked: text });
    return this.turns.ask(text);
  }

  /** At mount: the stored history and, signed in, the document titles and shape catalogue. */
  async load(): Promise<void> {
    const lastReply = stripReplyTags(await this.conversation.load());
    if (this.snapshot.reply === "" && lastReply !== "") this.publish({ reply: lastReply });
  }

  /** Unmount: timers stop, the microphone is let go and the audio context closed. */
  dispose(): void {
    this.isDisposed = true;
    this.loop.cancel();
    this.dropDetectorRecording();
    this.pushToTalk.dispose();
    this.turns.interrupt();
    this.releaseGraph();
    this.context?.close().catch(reportDropped("talkSession: close"));
    this.listeners.clear();
  }

  // ——— inside

  private publish(patch: Partial<TalkSnapshot>): void {
    const previous = this.snapshot;
    this.snapshot = { ...previous, ...patch };
    if (this.snapshot.voiceState !== previous.voiceState && isNativeHost()) {
      bestEffort(talkEvents.emitVoiceState(this.snapshot.voiceState), "talkSession: emitVoiceState");
    }
    for (const listener of this.listeners) listener();
  }

  private setVoiceState(state: VoiceState): void {
    this.voiceRef = state;
    if (this.snapshot.voiceState !== state) this.publish({ voiceState: state });
  }

  private unlockAudio(): void {
    this.engine ??= this.deps.createEngine();
    this.engine.unlock();
  }

  private beginSession(textMode: boolean): void {
    markTalked();
    this.publish({ textMode, sessionActive: true });
    getSessionId();
    bestEffort(localStore.purgeOldTurns(), "talkSession: purgeOldTurns");
  }

  /**
   * The microphone, the graph and the detector, for a first start and for a typed session that goes on
   * by voice. A refusal shows the microphone screen; the voice state stays as it was.
   */
  private async openVoice(): Promise<void> {
    if (isNativeHost()) {
      const granted = await microphone.requestMicPermission().catch(() => true);
      if (!granted) {
        this.publish({ micScreen: { nativeDenied: true } });
        return;
      }
    }
    let stream: MediaStream;
    try {
      stream = await openMicrophone(this.deps.getUserMedia);
    } catch (error) {
      console.error("Fatal audio stream error:", error);
      this.showMicScreen();
      return;
    }
    if (this.isDisposed) {
      releaseStream(stream);
      return;
    }
    this.engine ??= this.deps.createEngine();
    this.context = this.engine.createContext();
    await this.attachStream(stream);
    if (!this.isDisposed) this.listen();
  }

  /**
   * A session idling with nothing to listen with (a typed one, or one whose microphone could not be
   * opened): the pill, Alt+Space or a listen item go on by voice, opening the microphone as a first
   * start does. A pause that let the microphone go resumes instead.
   */
  private continuesWithoutMicrophone(): boolean {
    return this.voiceRef === "idle" && !this.snapshot.userPaused && (this.snapshot.textMode || !this.stream);
  }

  private async continueByVoice(): Promise<void> {
    this.unlockAudio();
    this.publish({ textMode: false, micScreen: null });
    if (this.stream && this.recorder) this.listen();
    else await this.openVoice();
  }

  private listen(): void {
    this.setVoiceState("listening");
    this.startListening();
  }

  private async resume(): Promise<void> {
    this.publish({ userPaused: false });
    if (await this.reopenMicrophone()) this.listen();
  }

  /**
   * The tap's pause lets the microphone go (its indicator goes out); the toggle's keeps it open. Either
   * way a recording in progress is dropped: its words would be stale by the time the session listens.
   */
  private pause({ releasesMicrophone }: { releasesMicrophone: boolean }): void {
    this.publish({ userPaused: true });
    this.loop.cancel();
    this.dropDetectorRecording();
    if (releasesMicrophone) this.releaseMicrophone();
    this.setVoiceState("idle");
  }

  private showMicScreen(): void {
    this.publish({ micScreen: { nativeDenied: isNativeHost() } });
  }

  /** The stream feeds the analyser and the recorder; without either the screen says voice cannot work. */
  private async attachStream(stream: MediaStream): Promise<void> {
    this.recorder?.close();
    this.recorder = null;
    this.stream = stream;
    const graph = this.context ? connectMicrophone(this.context, stream) : null;
    this.analyser = graph?.analyser ?? null;
    this.publish({ micLive: true });
    if (!graph || !this.context) {
      this.showCannotRecord();
      return;
    }
    const recorder = await this.deps.openRecorder({ stream, context: this.context, source: graph.source }, this.recorderKind);
    // Paused, replaced or unmounted while the recorder was made: it belongs to a stream gone.
    if (this.stream !== stream || this.isDisposed) {
      recorder?.close();
      return;
    }
    this.recorder = recorder;
    this.recorderKind ??= recorder?.kind;
    if (!recorder) this.showCannotRecord();
  }

  private showCannotRecord(): void {
    this.publish({ error: { key: "recordingUnavailable" } });
  }

  /** The microphone again after a pause; one still open (the toggle's pause keeps it) is used as it is. */
  private async reopenMicrophone(): Promise<boolean> {
    if (this.stream) return true;
    let stream: MediaStream;
    try {
      stream = await this.deps.getUserMedia(kVoiceConstraints);
    } catch (error) {
      console.error("Fatal audio stream error:", error);
      this.showMicScreen();
      return false;
    }
    if (this.isDisposed) {
      releaseStream(stream);
      return false;
    }
    await this.attachStream(stream);
    return true;
  }

  private releaseMicrophone(): void {
    this.releaseGraph();
    this.publish({ micLive: false });
  }

  private releaseGraph(): void {
    this.recorder?.close();
    this.recorder = null;
    if (this.stream) releaseStream(this.stream);
    this.stream = null;
    this.analyser = null;
  }

  private onOnset(now: number): void {
    // Barge-in: the user speaking ends the system voice.
    if (isNativeHost()) bestEffort(speech.stopSpeech(), "talkSession: stopSpeech");
    if (this.snapshot.muted || !this.recorder || this.detectorRecording?.isRecording) return;
    if (this.pushToTalk.active || this.isDictating) return;
    this.detectorRecording = this.recorder.start((audio, recording) => {
      if (this.detectorRecording === recording) this.detectorRecording = null;
      bestEffort(this.utteranceStopped(audio, now), "talkSession: utteranceStopped");
    });
    if (!this.detectorRecording) this.showCannotRecord();
  }

  private dropDetectorRecording(): void {
    this.detectorRecording?.drop();
    this.detectorRecording = null;
  }

  private async utteranceStopped(audio: RecordedAudio, onsetAt: number): Promise<void> {
    const stoppedAt = this.deps.now();
    const bytes = recordedBytes(audio);
    if (!keepsUtterance({ bytes, onsetAt, stoppedAt, isListening: this.voiceRef === "listening" })) return;
    let heard: Heard;
    try {
      heard = await this.transcribe(audio);
    } catch (error) {
      console.warn("[transcribe] error:", error);
      this.publish({ error: { key: "transcriptionUnreachable" } });
      return;
    }
    if (heard.kind === "refused") {
      console.warn("[vad] transcribe", heard.status);
      this.publish({ error: { key: "transcribeFailed", status: heard.status } });
      return;
    }
    // The first transcription back with words starts the turn; a later one finds the state moved on.
    if (heard.text === "" || this.voiceRef !== "listening") return;
    this.publish({ error: null, transcript: heard.text });
    await this.send(heard.text);
  }

  /** With voice emotion: the label goes with the next request and tints the orb. */
  private transcribe(audio: RecordedAudio): Promise<Heard> {
    if (!this.context) return Promise.reject(new Error("no audio context"));
    return transcribeUtterance(audio, this.context, (samples) => {
      const label = classifyVoiceEmotion(samples);
      this.conversation.voiceEmotion = label;
      this.updateOrb({ colour: emotionColour(label) });
    });
  }

  private async send(text: string): Promise<void> {
    this.voiceRef = "thinking";
    track("message_sent");
    await this.ask(text);
  }

  private updateOrb(patch: OrbPatch): void {
    this.publish({ orb: { ...this.snapshot.orb, ...patch } });
  }

  private turnHost(): TurnHost {
    return {
      conversation: this.conversation,
      amplitude: this.amplitude,
      volume: this.volume,
      languageTag: this.deps.languageTag ?? speechLanguageTag(),
      engine: () => this.engine,
      setVoiceState: (state) => this.setVoiceState(state),
      showError: (error) => this.publish({ error }),
      cancelDetector: () => {
        this.loop.cancel();
        this.dropDetectorRecording();
      },
      showReply: (reply) => this.publish({ reply }),
      attachmentsTaken: () => this.publish({ attachmentLabel: null, fileName: null }),
      orb: () => this.snapshot.orb,
      updateOrb: (patch) => this.updateOrb(patch),
      startDocument: (title, type) =>
        this.publish({ document: { isOpen: false, title, type, text: "", savedId: null } }),
      showDocument: (text) => {
        if (this.snapshot.document) this.publish({ document: { ...this.snapshot.document, text } });
      },
      openDocument: () => {
        if (this.snapshot.document) this.publish({ document: { ...this.snapshot.document, isOpen: true } });
      },
      documentSaved: (savedId) => {
        if (this.snapshot.document) this.publish({ document: { ...this.snapshot.document, savedId } });
      },
      endTurn: (isCurrent) => this.endTurn(isCurrent),
    };
  }

  /** The voice has finished: "idle" for a typed session; a voice session measures the room and listens. */
  private async endTurn(isCurrent: () => boolean): Promise<void> {
    this.amplitude.current = 0;
    this.publish({ transcript: "" });
    if (this.snapshot.textMode) {
      this.setVoiceState("idle");
      return;
    }
    this.setVoiceState("listening");
    await this.loop.measureRoom(isCurrent);
    if (!isCurrent() || this.isDisposed) return;
    const queued = this.pushToTalk.takeQueued();
    if (queued !== null) await this.send(queued);
    else this.startListening();
  }
}
