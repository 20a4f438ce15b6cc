// The sample tap on an engine with script processors: no worklet module is loaded (which would move the
// context's rendering to a thread of its own for good), and a processor is on the graph only while a
// recording runs, a fresh one each time.
import { describe, expect, it, vi } from "vitest";
import { SampleTap } from "./sampleTap";
import { sampleVoiceRecorder } from "./sampleRecording";
import type { RecordedAudio } from "./recordedAudio";

class FakeNode {
  readonly outputs = new Set<FakeNode>();
  connect(node: FakeNode): void {
    this.outputs.add(node);
  }
  disconnect(node?: FakeNode): void {
    if (node) this.outputs.delete(node);
    else this.outputs.clear();
  }
}

class FakeProcessor extends FakeNode {
  onaudioprocess: ((event: { inputBuffer: AudioBuffer }) => void) | null = null;

  constructor(readonly frames: number) {
    super();
  }

  /** The engine handing over one buffer of `value` on every channel. */
  hear(value: number, channels = 1): void {
    const data = new Float32Array(this.frames).fill(value);
    const inputBuffer = { numberOfChannels: channels, getChannelData: () => data } as unknown as AudioBuffer;
    this.onaudioprocess?.({ inputBuffer });
  }
}

function scriptProcessorContext(sampleRate = 48_000) {
  const destination = new FakeNode();
  const source = new FakeNode();
  const processors: FakeProcessor[] = [];
  const addModule = vi.fn(() => Promise.resolve());
  const context = {
    sampleRate,
    destination,
    audioWorklet: { addModule },
    createScriptProcessor: vi.fn((frames: number) => {
      const processor = new FakeProcessor(frames);
      processors.push(processor);
      return processor;
    }),
  };
  const isOnGraph = (processor: FakeProcessor | undefined) =>
    processor !== undefined && source.outputs.has(processor) && processor.outputs.has(destination);
  const open = () => SampleTap.open(context as unknown as AudioContext, source as unknown as AudioNode);
  return { open, processors, addModule, isOnGraph };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
const samplesOf = (audio: RecordedAudio | undefined) => (audio?.kind === "samples" ? audio.samples : new Float32Array());

describe("the sample tap on script processors", () => {
  // Each buffer some 11 to 16 ms of sound, recorded at 16 kHz.
  it.each([
    [48_000, 512, 3],
    [16_000, 256, 1],
  ])("loads no worklet and puts a processor on the graph only while a recording runs (%i Hz)", async (rate, frames, ratio) => {
    const { open, processors, addModule, isOnGraph } = scriptProcessorContext(rate);
    const recorder = sampleVoiceRecorder(await open());
    expect(addModule).not.toHaveBeenCalled();
    expect(processors).toHaveLength(0);

    const found: RecordedAudio[] = [];
    const recording = recorder.start((audio) => found.push(audio))!;
    const processor = processors[0];
    expect(processor?.frames).toBe(frames);
    expect(isOnGraph(processor)).toBe(true);
    for (let buffer = 0; buffer < 6; buffer += 1) processor!.hear(0.25);
    recording.stop();
    await settle();

    expect(isOnGraph(processor)).toBe(false);
    const samples = samplesOf(found[0]);
    expect(samples.length).toBe((6 * frames) / ratio);
    expect(Math.min(...samples.slice(40, -40))).toBeCloseTo(0.25, 3);
    expect(Math.max(...samples.slice(40, -40))).toBeCloseTo(0.25, 3);
  });

  it("gives the next recording a processor of its own, with nothing of a dropped take", async () => {
    const { open, processors, isOnGraph } = scriptProcessorContext();
    const recorder = sampleVoiceRecorder(await open());
    const dropped = recorder.start(() => {})!;
    processors[0]!.hear(-0.7);
    dropped.drop();
    await settle();
    expect(isOnGraph(processors[0])).toBe(false);

    const found: RecordedAudio[] = [];
    const next = recorder.start((audio) => found.push(audio))!;
    expect(processors).toHaveLength(2);
    processors[0]!.hear(-0.7);
    for (let buffer = 0; buffer < 4; buffer += 1) processors[1]!.hear(0.4);
    next.stop();
    await settle();
    const samples = samplesOf(found[0]);
    expect(samples.length).toBe(Math.ceil((4 * 512) / 3));
    expect(Math.min(...samples.slice(40, -40))).toBeCloseTo(0.4, 3);
  });

  it("leaves the graph when closed mid-recording", async () => {
    const { open, processors, isOnGraph } = scriptProcessorContext();
    const recorder = sampleVoiceRecorder(await open());
    recorder.start(() => {});
    recorder.close();
    expect(isOnGraph(processors[0])).toBe(false);
  });
});
