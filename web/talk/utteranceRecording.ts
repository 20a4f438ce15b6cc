// One recording of the user's words: started without a time slice, so the whole utterance arrives as one
// block when it stops. A dropped recording still stops, but its blob goes nowhere.

export type CreateRecorder = (stream: MediaStream) => MediaRecorder;

export class UtteranceRecording {
  private readonly chunks: Blob[] = [];
  private isDropped = false;

  /** Null when the browser cannot record the stream. */
  static start(
    createRecorder: CreateRecorder,
    stream: MediaStream,
    onStopped: (blob: Blob, recording: UtteranceRecording) => void,
  ): UtteranceRecording | null {
    try {
      return new UtteranceRecording(createRecorder(stream), onStopped);
    } catch (error) {
      console.warn("[vad] cannot record:", error);
      return null;
    }
  }

  private constructor(
    private readonly recorder: MediaRecorder,
    onStopped: (blob: Blob, recording: UtteranceRecording) => void,
  ) {
    recorder.ondataavailable = (event) => {
      if (event.data.size > 0) this.chunks.push(event.data);
    };
    recorder.onstop = () => {
      if (!this.isDropped) onStopped(new Blob(this.chunks, { type: this.type }), this);
    };
    recorder.start();
  }

  /** The recorder's container type; empty when it has none. */
  get type(): string {
    return this.recorder.mimeType ?? "";
  }

  get isRecording(): boolean {
    return this.recorder.state === "recording";
  }

  stop(): void {
    if (this.isRecording) this.recorder.stop();
  }

  /** Stops it, and what it recorded is thrown away. */
  drop(): void {
    this.isDropped = true;
    this.stop();
  }
}
