// The microphone a voice session holds: its stream, the analyser the detector reads and the recorder the
// utterances come from, opened at the start, let go by a pause, opened again after it, and lent to a
// dictation. At most one stream is live: a start, a resume or a dictation while another is being opened
// waits for that one, a stream that arrives after a pause is stopped at once, and none is opened for the
// session while a page records on its own. The recorder kind
// chosen first is kept for the session's later microphones. Page thread.
import { isNativeHost, microphone } from "../../native";
import { reportDropped, reportFailure } from "../../logging";
import { connectMicrophone, kVoiceConstraints, openMicrophone, releaseStream, type GetUserMedia } from "../listening";
import type { OpenVoiceRecorder, RecorderKind, VoiceRecorder } from "../recording";
import { isMicrophoneWithPage } from "./pageRecording";
import type { TalkSnapshotStore } from "./talkSnapshot";

export interface SessionMicrophoneHost {
  store: TalkSnapshotStore;
  getUserMedia: GetUserMedia;
  openRecorder: OpenVoiceRecorder;
  /** The session engine's shared audio context (made again once closed); none without Web Audio. */
  createContext(): AudioContext | null;
  isDisposed(): boolean;
}

export interface DictationInput {
  analyser: AnalyserNode;
  recorder: VoiceRecorder;
  context: AudioContext;
}

export class SessionMicrophone {
  private audioContext: AudioContext | null = null;
  private stream: MediaStream | null = null;
  private streamAnalyser: AnalyserNode | null = null;
  private streamRecorder: VoiceRecorder | null = null;
  private recorderKind: RecorderKind | undefined;
  /** The stream being opened, with its graph and recorder; whoever else wants one meanwhile waits for it. */
  private opening: Promise<boolean> | null = null;
  /** Bumped by every release, so that a stream still being opened then is stopped when it arrives. */
  private generation = 0;
  /** A session start or resume waits for the stream being opened: a refusal shows the microphone screen. */
  private isSessionWaiting = false;
  /** Opened for a dictation alone (no session listening): let go when the dictation ends. */
  private isForDictationOnly = false;

  constructor(private readonly host: SessionMicrophoneHost) {}

  get context(): AudioContext | null {
    return this.audioContext;
  }

  get analyser(): AnalyserNode | null {
    return this.streamAnalyser;
  }

  get recorder(): VoiceRecorder | null {
    return this.streamRecorder;
  }

  get isOpen(): boolean {
    return this.stream !== null;
  }

  /** Open with a recorder: the session can listen at once. */
  get canListen(): boolean {
    return this.stream !== null && this.streamRecorder !== null;
  }

  /**
   * A first start, or a typed session going on by voice: permission, the stream, the engine's audio
   * context and the graph. A refusal shows the microphone screen. Answers whether the session may listen.
   */
  async open(): Promise<boolean> {
    if (isNativeHost()) {
      const granted = await microphone.requestMicPermission().catch(reportDropped("talkSession: requestMicPermission", true));
      if (!granted) {
        this.host.store.publish({ micScreen: { nativeDenied: true } });
        return false;
      }
    }
    return this.forSession(() => openMicrophone(this.host.getUserMedia));
  }

  /** The microphone again after a pause (no plain-audio retry); one still open is used as it is. */
  reopen(): Promise<boolean> {
    return this.forSession(() => this.host.getUserMedia(kVoiceConstraints));
  }

  /**
   * The microphone and analyser a dictation listens with: the session's own, or, when it has none
   * (before a session, or paused), one opened now for the dictation's length. Rejects when it cannot be
   * had; the microphone screen is the session's and does not show.
   */
  async forDictation(): Promise<DictationInput | null> {
    if (!this.stream && !this.opening) this.isForDictationOnly = true;
    await this.acquire(() => this.host.getUserMedia(kVoiceConstraints), true);
    const { streamAnalyser: analyser, streamRecorder: recorder, audioContext: context } = this;
    return analyser && recorder && context && !this.host.isDisposed() ? { analyser, recorder, context } : null;
  }

  /** A dictation has ended: a microphone opened for it alone goes, so nothing listens with no session. */
  dictationEnded(): void {
    if (this.isForDictationOnly) this.release();
  }

  /** A pause, or a page taking the microphone: every track stops and the indicator goes out. */
  release(): void {
    this.generation += 1;
    this.isForDictationOnly = false;
    this.releaseGraph();
    this.host.store.publish({ micLive: false });
  }

  /** Unmount: the microphone is let go and the audio context closed. */
  close(): void {
    this.generation += 1;
    this.releaseGraph();
    this.audioContext?.close().catch(reportDropped("talkSession: close"));
  }

  showCannotRecord(): void {
    this.host.store.publish({ error: { key: "recordingUnavailable" } });
  }

  /** Not while a page records on its own: the session waits until the page gives the microphone back. */
  private forSession(openStream: () => Promise<MediaStream>): Promise<boolean> {
    if (isMicrophoneWithPage()) return Promise.resolve(false);
    this.isForDictationOnly = false;
    this.isSessionWaiting = true;
    return this.acquire(openStream, false);
  }

  /** The open stream, the one being opened, or a new one; throws a refusal only when `rethrows`. */
  private acquire(openStream: () => Promise<MediaStream>, rethrows: boolean): Promise<boolean> {
    if (this.opening) return this.opening;
    if (this.stream) return Promise.resolve(true);
    const opening = this.openStream(openStream, rethrows).finally(() => {
      if (this.opening === opening) this.opening = null;
      this.isSessionWaiting = false;
    });
    this.opening = opening;
    return opening;
  }

  private async openStream(openStream: () => Promise<MediaStream>, rethrows: boolean): Promise<boolean> {
    const generation = this.generation;
    let stream: MediaStream;
    try {
      stream = await openStream();
    } catch (error) {
      reportFailure("sessionMicrophone: open stream", error);
      if (this.isSessionWaiting) this.showMicScreen();
      if (rethrows && !this.isSessionWaiting) throw error;
      return false;
    }
    if (this.host.isDisposed() || generation !== this.generation) {
      releaseStream(stream);
      return false;
    }
    this.audioContext = this.host.createContext() ?? this.audioContext;
    await this.attach(stream);
    return this.stream === stream && !this.host.isDisposed();
  }

  private showMicScreen(): void {
    this.host.store.publish({ micScreen: { nativeDenied: isNativeHost() } });
  }

  /** The stream feeds the analyser and the recorder; without either the screen says voice cannot work. */
  private async attach(stream: MediaStream): Promise<void> {
    if (this.stream !== stream) this.releaseGraph();
    this.stream = stream;
    const graph = this.audioContext ? connectMicrophone(this.audioContext, stream) : null;
    this.streamAnalyser = graph?.analyser ?? null;
    this.host.store.publish({ micLive: true });
    if (!graph || !this.audioContext) {
      this.showCannotRecord();
      return;
    }
    const recorder = await this.host.openRecorder(
      { stream, context: this.audioContext, source: graph.source },
      this.recorderKind,
    );
    // Paused, replaced or unmounted while the recorder was made: it belongs to a stream gone.
    if (this.stream !== stream || this.host.isDisposed()) {
      recorder?.close();
      return;
    }
    this.streamRecorder = recorder;
    this.recorderKind ??= recorder?.kind;
    if (!recorder) this.showCannotRecord();
  }

  private releaseGraph(): void {
    this.streamRecorder?.close();
    this.streamRecorder = null;
    if (this.stream) releaseStream(this.stream);
    this.stream = null;
    this.streamAnalyser = null;
  }
}
