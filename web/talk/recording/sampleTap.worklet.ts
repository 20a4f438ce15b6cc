// The sample tap's processor on the audio rendering thread. It writes nothing to its output, so the
// microphone it hears is never played back; it is connected onwards only so that engines render it.
import { TapBlocks } from "./tapBlocks";
import { kSampleTapProcessor, type TapCommand } from "./tapMessages";

// The worklet scope's globals, which the DOM library does not describe.
declare class AudioWorkletProcessor {
  readonly port: MessagePort;
}
declare function registerProcessor(name: string, processor: new () => AudioWorkletProcessor): void;

class SampleTapProcessor extends AudioWorkletProcessor {
  private readonly blocks = new TapBlocks((report, transfer) => this.port.postMessage(report, transfer ?? []));

  constructor() {
    super();
    this.port.onmessage = (event: MessageEvent<TapCommand>) => this.blocks.receive(event.data);
  }

  process(inputs: Float32Array[][]): boolean {
    this.blocks.process(inputs[0] ?? []);
    return true;
  }
}

registerProcessor(kSampleTapProcessor, SampleTapProcessor);
