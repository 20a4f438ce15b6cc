// The sample recorder: the worklet's blocks reach each recording from its start to its stop, at 16 kHz
// mono, two recordings can overlap, a dropped one hands nothing over, and the tap is off while nobody
// records.
import { describe, expect, it, vi } from "vitest";
import { resampleMono } from "./resampleMono";
import { sampleVoiceRecorder } from "./sampleRecording";
import { SampleTap } from "./sampleTap";
import { kTapBlockFrames, TapBlocks } from "./tapBlocks";
import type { TapCommand, TapPort, TapReport } from "./tapMessages";
import type { RecordedAudio } from "./recordedAudio";

const kContextRate = 48_000;
const kQuantum = 128;

/** The processor and the page joined by a port pair whose messages arrive later, as real ones do. */
function connectedTap() {
  const sent: TapCommand[] = [];
  const page: TapPort = { postMessage: (command) => deliverToProcessor(command), onmessage: null };
  const processor = new TapBlocks((report) => {
    queueMicrotask(() => page.onmessage?.({ data: report } as MessageEvent<TapReport>));
  });
  function deliverToProcessor(command: TapCommand) {
    sent.push(command);
    queueMicrotask(() => processor.receive(command));
  }
  const close = vi.fn();
  const tap = new SampleTap(page, kContextRate, close);
  let next = 0;
  /** Renders `quanta` quanta of the signal (one channel, or the same on two), sample n = value(n). */
  const render = (quanta: number, value: (n: number) => number, channels = 1) => {
    for (let q = 0; q < quanta; q += 1) {
      const block = Float32Array.from({ length: kQuantum }, (_, i) => value(next + i));
      next += kQuantum;
      processor.process(Array.from({ length: channels }, () => block));
    }
  };
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  return { tap, render, settle, sent, close, recorder: sampleVoiceRecorder(tap) };
}

function recordInto(found: RecordedAudio[]) {
  return (audio: RecordedAudio) => found.push(audio);
}

const samplesOf = (audio: RecordedAudio | undefined) => (audio?.kind === "samples" ? audio.samples : new Float32Array());

describe("the sample recorder", () => {
  it("hands over what was heard between start and stop, and nothing from before or after", async () => {
    const { recorder, render, settle } = connectedTap();
    render(10, () => 0.9); // before: the tap is off
    const found: RecordedAudio[] = [];
    const recording = recorder.start(recordInto(found))!;
    await settle();
    render(kTapBlockFrames / kQuantum + 30, () => 0.25);
    expect(recording.isRecording).toBe(true);
    recording.stop();
    expect(recording.isRecording).toBe(false);
    await settle();
    render(10, () => 0.9); // after
    await settle();
    expect(found).toHaveLength(1);
    const samples = samplesOf(found[0]);
    const heard = (kTapBlockFrames + 30 * kQuantum) / 3;
    expect(samples.length).toBe(Math.ceil(heard));
    expect(Math.max(...samples.slice(40, -40))).toBeCloseTo(0.25, 3);
    expect(Math.min(...samples.slice(40, -40))).toBeCloseTo(0.25, 3);
  });

  it("mixes the channels down to mono", async () => {
    const { recorder, render, settle } = connectedTap();
    const found: RecordedAudio[] = [];
    const recording = recorder.start(recordInto(found))!;
    await settle();
    render(60, () => 0.5, 2);
    recording.stop();
    await settle();
    expect(samplesOf(found[0])[1000]).toBeCloseTo(0.5, 4);
  });

  it("lets two recordings overlap, each with its own span", async () => {
    const { recorder, render, settle } = connectedTap();
    const first: RecordedAudio[] = [];
    const second: RecordedAudio[] = [];
    const one = recorder.start(recordInto(first))!;
    await settle();
    render(48, () => 0.1);
    await settle();
    const two = recorder.start(recordInto(second))!;
    await settle();
    render(48, () => 0.1);
    one.stop();
    await settle();
    render(48, () => 0.1);
    two.stop();
    await settle();
    expect(samplesOf(first[0]).length).toBe((96 * kQuantum) / 3);
    expect(samplesOf(second[0]).length).toBe((96 * kQuantum) / 3);
  });

  it("drops a recording without handing anything over, and switches the tap off when nobody records", async () => {
    const { recorder, render, settle, sent } = connectedTap();
    const found: RecordedAudio[] = [];
    const recording = recorder.start(recordInto(found))!;
    await settle();
    render(40, () => 0.3);
    recording.drop();
    await settle();
    expect(found).toEqual([]);
    expect(sent.map((command) => command.kind)).toEqual(["on", "off"]);
  });

  it("lets nothing of a dropped take into the next one, not even its last partial block", async () => {
    const { recorder, render, settle } = connectedTap();
    const dropped = recorder.start(() => {})!;
    await settle();
    // Two whole blocks and half of a third: the half is still buffered on the audio thread.
    render((5 * kTapBlockFrames) / 2 / kQuantum, () => -0.7);
    dropped.drop();
    await settle();
    const found: RecordedAudio[] = [];
    const next = recorder.start(recordInto(found))!;
    await settle();
    render(20, () => 0.4);
    next.stop();
    await settle();
    const samples = samplesOf(found[0]);
    expect(samples.length).toBe(Math.ceil((20 * kQuantum) / 3));
    expect(Math.min(...samples.slice(40, -40))).toBeCloseTo(0.4, 3);
  });

  it("closes by leaving the graph", () => {
    const { recorder, close } = connectedTap();
    recorder.close();
    expect(close).toHaveBeenCalledTimes(1);
  });
});

function frequencyOf(samples: Float32Array, rate: number): number {
  let crossings = 0;
  for (let i = 1; i < samples.length; i += 1) if ((samples[i - 1]! < 0) !== (samples[i]! < 0)) crossings += 1;
  return (crossings / 2) * (rate / samples.length);
}

function sine(frequency: number, rate: number, seconds: number): Float32Array {
  return Float32Array.from({ length: Math.round(rate * seconds) }, (_, n) => 0.5 * Math.sin((2 * Math.PI * frequency * n) / rate));
}

describe("resampling to 16 kHz mono", () => {
  it.each([48_000, 44_100, 16_000, 8_000])("keeps a 440 Hz tone's pitch, length and level from %i Hz", (rate) => {
    const out = resampleMono(sine(440, rate, 1), rate, 16_000);
    expect(out.length).toBe(16_000);
    expect(frequencyOf(out, 16_000)).toBeCloseTo(440, -1);
    const peak = Math.max(...out.slice(100, -100).map(Math.abs));
    expect(peak).toBeGreaterThan(0.48);
    expect(peak).toBeLessThan(0.52);
  });

  it("filters out what 16 kHz cannot hold instead of folding it down", () => {
    // 12 kHz would alias to 4 kHz without the filter.
    const out = resampleMono(sine(12_000, 48_000, 0.5), 48_000, 16_000);
    const level = Math.sqrt(out.slice(200, -200).reduce((sum, x) => sum + x * x, 0) / (out.length - 400));
    expect(level).toBeLessThan(0.01);
  });
});
