// What the page and the sample tap's audio-thread processor say to each other over its port.

/** Page → processor. "flush" hands over what is buffered, then answers "flushed" with the same id. */
export type TapCommand = { kind: "on" } | { kind: "off" } | { kind: "flush"; id: number };

/** Processor → page: a block of mono samples at the context's rate, or the end of a flush. */
export type TapReport = { kind: "samples"; samples: Float32Array } | { kind: "flushed"; id: number };

/** The page's end of the port: the worklet node's, or the script processor's that stands in for it. */
export interface TapPort {
  postMessage(command: TapCommand): void;
  onmessage: ((event: MessageEvent<TapReport>) => void) | null;
}

export const kSampleTapProcessor = "quvo-sample-tap";
