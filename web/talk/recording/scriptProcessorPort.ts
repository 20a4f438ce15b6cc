// The sample tap's processor on the page thread, for engines with script processors: the same blocks
// as the worklet's, gathered from a script processor that is on the graph only while the tap is on.
// WebKit renders a context's whole graph on the worklet thread, a thread hop every 128 frames, from the
// moment the context loads a worklet module until it closes, however idle the module's nodes are; a
// listening session would pay that for as long as it waits. Page thread.
import { TapBlocks } from "./tapBlocks";
import type { TapCommand, TapPort, TapReport } from "./tapMessages";

/**
 * Frames a script processor hands over at a time at `sampleRate`; a stop misses at most this many of
 * the frames before it, 11 to 16 ms at a device's rate or at the voice's 16 kHz, from the trailing quiet
 * an utterance ends with or the last of a push-to-talk take.
 */
export function scriptProcessorFrames(sampleRate: number): number {
  return sampleRate > 32_000 ? 512 : 256;
}

/** What the port needs of a context: the engine mixes the source down to the processor's one channel. */
export interface ScriptProcessorContext {
  readonly sampleRate: number;
  readonly destination: AudioNode;
  createScriptProcessor(bufferSize: number, inputChannels: number, outputChannels: number): ScriptProcessorNode;
}

function channelsOf(buffer: AudioBuffer): Float32Array[] {
  return Array.from({ length: buffer.numberOfChannels }, (_, channel) => buffer.getChannelData(channel));
}

export class ScriptProcessorPort implements TapPort {
  onmessage: ((event: MessageEvent<TapReport>) => void) | null = null;
  private readonly blocks = new TapBlocks((report) => this.deliver(report));
  private processor: ScriptProcessorNode | null = null;

  constructor(
    private readonly context: ScriptProcessorContext,
    private readonly source: AudioNode,
  ) {}

  postMessage(command: TapCommand): void {
    if (command.kind === "on") this.attach();
    this.blocks.receive(command);
    if (command.kind === "off") this.detach();
  }

  /** Leaves the graph for good. */
  close(): void {
    this.detach();
    this.onmessage = null;
  }

  /**
   * A processor of its own each time: one taken off the graph keeps its half-filled buffer, which
   * would open the next recording with the end of the last.
   */
  private attach(): void {
    if (this.processor) return;
    const processor = this.context.createScriptProcessor(scriptProcessorFrames(this.context.sampleRate), 1, 1);
    processor.onaudioprocess = (event) => this.blocks.process(channelsOf(event.inputBuffer));
    this.source.connect(processor);
    // Its output stays silent; only a processor that reaches the destination is rendered.
    processor.connect(this.context.destination);
    this.processor = processor;
  }

  private detach(): void {
    const processor = this.processor;
    if (!processor) return;
    this.processor = null;
    processor.onaudioprocess = null;
    this.source.disconnect(processor);
    processor.disconnect();
  }

  /** Later, as a worklet's port would: the tap may be posting when the answer is ready. */
  private deliver(report: TapReport): void {
    queueMicrotask(() => this.onmessage?.({ data: report } as MessageEvent<TapReport>));
  }
}
