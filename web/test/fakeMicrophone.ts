// A scripted microphone for the talk loop's tests: an analyser that reads out the levels a test gives
// it, a stream whose tracks can be stopped, an audio context that builds the graph, and a recorder whose
// utterance arrives as one blob when it stops.

/** Each read fills the buffer with the next scripted level (a constant signal, so its RMS is the level). */
export class FakeAnalyser {
  fftSize = 2048;
  readonly buffers = new Set<Float32Array>();
  reads = 0;
  private levels: number[] = [];
  /** Read when the script has run out. */
  rest = 0;

  script(levels: readonly number[], rest = this.rest): void {
    this.levels = [...levels];
    this.rest = rest;
  }

  getFloatTimeDomainData(samples: Float32Array): void {
    this.buffers.add(samples);
    this.reads += 1;
    samples.fill(this.levels.shift() ?? this.rest);
  }

  connect(): void {}
  disconnect(): void {}
}

export class FakeTrack {
  stopped = false;
  readonly kind = "audio";
  stop(): void {
    this.stopped = true;
  }
}

export class FakeStream {
  readonly tracks = [new FakeTrack()];
  getTracks(): FakeTrack[] {
    return this.tracks;
  }
  get stopped(): boolean {
    return this.tracks.every((track) => track.stopped);
  }
}

export class FakeAudioContext {
  state: AudioContextState = "running";
  readonly sampleRate = 48_000;
  readonly destination = {};
  readonly analysers: FakeAnalyser[] = [];
  readonly sources: { stream: unknown; target: unknown }[] = [];
  /** The analyser the next `createAnalyser` hands out; the test scripts it before the graph is built. */
  nextAnalyser = new FakeAnalyser();

  createAnalyser(): FakeAnalyser {
    const analyser = this.nextAnalyser;
    this.analysers.push(analyser);
    this.nextAnalyser = new FakeAnalyser();
    return analyser;
  }

  createMediaStreamSource(stream: unknown) {
    const source = { stream, target: null as unknown };
    this.sources.push(source);
    return {
      connect: (target: unknown) => {
        source.target = target;
      },
      disconnect: () => {},
    };
  }

  createBuffer(_channels: number, length: number) {
    return { length, duration: 0, getChannelData: () => new Float32Array(length) };
  }

  createBufferSource() {
    return { buffer: null, connect: () => {}, start: () => {} };
  }

  async decodeAudioData(): Promise<{ getChannelData: () => Float32Array }> {
    return { getChannelData: () => new Float32Array(200).fill(0.1) };
  }

  async resume(): Promise<void> {
    this.state = "running";
  }

  async close(): Promise<void> {
    this.state = "closed";
  }
}

type RecorderListener = (event: { data: Blob }) => void;

/** Its utterance is `bytes` long, recorded as one block that arrives when it stops. */
export class FakeRecorder {
  static made: FakeRecorder[] = [];
  static bytes = 2_000;
  state: "inactive" | "recording" = "inactive";
  readonly mimeType = "audio/webm;codecs=opus";
  ondataavailable: RecorderListener | null = null;
  onstop: (() => void) | null = null;

  constructor(readonly stream: unknown) {
    FakeRecorder.made.push(this);
  }

  start(): void {
    this.state = "recording";
  }

  stop(): void {
    if (this.state !== "recording") return;
    this.state = "inactive";
    this.ondataavailable?.({ data: new Blob([new Uint8Array(FakeRecorder.bytes)], { type: this.mimeType }) });
    this.onstop?.();
  }

  static reset(bytes = 2_000): void {
    FakeRecorder.made = [];
    FakeRecorder.bytes = bytes;
  }

  static recording(): FakeRecorder[] {
    return FakeRecorder.made.filter((recorder) => recorder.state === "recording");
  }
}
