// The microphone a voice session holds: its stream, the analyser the detector reads and the recorder the
// utterances come from, opened at the start, let go by a pause, opened again after it, and kept for a
// dictation. The recorder kind chosen first is kept for the session's later microphones. Page thread.
import { isNativeHost, microphone } from "../../native";
import { reportDropped } from "../../logging";
import { connectMicrophone, kVoiceConstraints, openMicrophone, releaseStream, type GetUserMedia } from "../listening";
import type { OpenVoiceRecorder, RecorderKind, VoiceRecorder } from "../recording";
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
    const stream = await this.takeStream(() => openMicrophone(this.host.getUserMedia));
    if (!stream) return false;
    this.audioContext = this.host.createContext();
    await this.attach(stream);
    return !this.host.isDisposed();
  }

  /** The microphone again after a pause; one still open (the toggle's pause keeps it) is used as it is. */
  async reopen(): Promise<boolean> {
    if (this.stream) return true;
    const stream = await this.takeStream(() => this.host.getUserMedia(kVoiceConstraints));
    if (!stream) return false;
    await this.attach(stream);
    return true;
  }

  /**
   * The microphone and analyser a dictation listens with: the session's own, or, when it has none
   * (before a session, or paused), a microphone opened now and kept as the session's.
   */
  async forDictation(): Promise<DictationInput | null> {
    if (!this.stream || !this.streamAnalyser || !this.audioContext || !this.streamRecorder) {
      const stream = await this.host.getUserMedia(kVoiceConstraints);
      if (this.host.isDisposed()) {
        releaseStream(stream);
        return null;
      }
      if (this.stream) releaseStream(this.stream);
      this.audioContext ??= this.host.createContext();
      await this.attach(stream);
    }
    const { streamAnalyser: analyser, streamRecorder: recorder, audioContext: context } = this;
    return analyser && recorder && context ? { analyser, recorder, context } : null;
  }

  /** The tap's pause: the microphone goes and its indicator goes out. */
  release(): void {
    this.releaseGraph();
    this.host.store.publish({ micLive: false });
  }

  /** Unmount: the microphone is let go and the audio context closed. */
  close(): void {
    this.releaseGraph();
    this.audioContext?.close().catch(reportDropped("talkSession: close"));
  }

  showCannotRecord(): void {
    this.host.store.publish({ error: { key: "recordingUnavailable" } });
  }

  /** A new stream, or null when it cannot be had (the microphone screen shows) or the session has gone. */
  private async takeStream(open: () => Promise<MediaStream>): Promise<MediaStream | null> {
    let stream: MediaStream;
    try {
      stream = await open();
    } catch (error) {
      console.error("Fatal audio stream error:", error);
      this.showMicScreen();
      return null;
    }
    if (this.host.isDisposed()) {
      releaseStream(stream);
      return null;
    }
    return stream;
  }

  private showMicScreen(): void {
    this.host.store.publish({ micScreen: { nativeDenied: isNativeHost() } });
  }

  /** The stream feeds the analyser and the recorder; without either the screen says voice cannot work. */
  private async attach(stream: MediaStream): Promise<void> {
    this.streamRecorder?.close();
    this.streamRecorder = null;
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
