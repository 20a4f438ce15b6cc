// The sample tap: a processor on the session's graph that hands the microphone's samples to the page
// while at least one recording wants them, and nothing otherwise: a script processor where the engine
// has them (see scriptProcessorPort), an audio-worklet node elsewhere. Each recording gets the blocks
// from its start to its flush, so two can overlap (an utterance still being cut while the next begins).
// Page thread.
import { ScriptProcessorPort, type ScriptProcessorContext } from "./scriptProcessorPort";
import { kSampleTapProcessor, type TapPort, type TapReport } from "./tapMessages";
import workletUrl from "./sampleTap.worklet?worker&url";

/** The samples of one recording, from `capture()` to `finish()`. */
export interface TapCapture {
  /** Resolves with every sample since the capture began, once the processor has handed its buffer over. */
  finish(): Promise<Float32Array>;
  /** Nothing more is gathered and nothing is handed over. */
  cancel(): void;
}

interface Capture {
  blocks: Float32Array[];
  flushId: number | null;
  done: (samples: Float32Array) => void;
}

function joined(blocks: readonly Float32Array[]): Float32Array {
  const samples = new Float32Array(blocks.reduce((total, block) => total + block.length, 0));
  let offset = 0;
  for (const block of blocks) {
    samples.set(block, offset);
    offset += block.length;
  }
  return samples;
}

// A context loads the processor's module once, however many taps it gets.
const modulesLoaded = new WeakMap<BaseAudioContext, Promise<void>>();

function loadProcessor(context: AudioContext): Promise<void> {
  let loaded = modulesLoaded.get(context);
  if (!loaded) {
    loaded = context.audioWorklet.addModule(workletUrl);
    modulesLoaded.set(context, loaded);
    loaded.catch(() => {
      // Not a failure: the caller awaits this same promise and meets the rejection; this branch only forgets the attempt.
      modulesLoaded.delete(context);
    });
  }
  return loaded;
}

export class SampleTap {
  private readonly captures = new Set<Capture>();
  private nextFlushId = 1;
  private isOn = false;

  constructor(
    private readonly port: TapPort,
    /** The rate of the samples handed over: the audio context's own. */
    readonly sampleRate: number,
    private readonly disconnect: () => void = () => {},
  ) {
    port.onmessage = (event) => this.report(event.data);
  }

  /** Rejects where the engine has neither script processors nor audio worklets, or cannot load the processor. */
  static async open(context: AudioContext, source: AudioNode): Promise<SampleTap> {
    if (typeof (context as Partial<ScriptProcessorContext>).createScriptProcessor === "function") {
      const port = new ScriptProcessorPort(context, source);
      return new SampleTap(port, context.sampleRate, () => port.close());
    }
    if (typeof AudioWorkletNode !== "function" || !context.audioWorklet) throw new Error("no audio worklets");
    await loadProcessor(context);
    const node = new AudioWorkletNode(context, kSampleTapProcessor, { numberOfInputs: 1, numberOfOutputs: 1, outputChannelCount: [1] });
    source.connect(node);
    node.connect(context.destination);
    return new SampleTap(node.port as unknown as TapPort, context.sampleRate, () => {
      source.disconnect(node);
      node.disconnect();
    });
  }

  capture(): TapCapture {
    let done: (samples: Float32Array) => void = () => {};
    const finished = new Promise<Float32Array>((resolve) => {
      done = resolve;
    });
    const capture: Capture = { blocks: [], flushId: null, done };
    this.captures.add(capture);
    this.switchTo(true);
    return {
      finish: () => {
        if (capture.flushId === null && this.captures.has(capture)) {
          capture.flushId = this.nextFlushId++;
          this.port.postMessage({ kind: "flush", id: capture.flushId });
        }
        return finished;
      },
      cancel: () => {
        this.captures.delete(capture);
        this.switchOffWhenIdle();
      },
    };
  }

  /** The node leaves the graph; captures in progress are let go. */
  close(): void {
    this.captures.clear();
    this.switchTo(false);
    this.port.onmessage = null;
    this.disconnect();
  }

  private report(report: TapReport): void {
    if (report.kind === "samples") {
      for (const capture of this.captures) capture.blocks.push(report.samples);
      return;
    }
    for (const capture of this.captures) {
      if (capture.flushId !== report.id) continue;
      this.captures.delete(capture);
      capture.done(joined(capture.blocks));
    }
    this.switchOffWhenIdle();
  }

  private switchOffWhenIdle(): void {
    if (this.captures.size === 0) this.switchTo(false);
  }

  private switchTo(on: boolean): void {
    if (this.isOn === on) return;
    this.isOn = on;
    this.port.postMessage({ kind: on ? "on" : "off" });
  }
}
