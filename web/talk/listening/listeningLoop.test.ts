// The detector's loop: levels every 33 ms, onset and end handed on, and the room measured after a turn.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { FakeAnalyser } from "../../test/fakeMicrophone";
import { ListeningLoop, rmsLevel } from "./listeningLoop";
import { kFrameMs, VoiceActivityDetector } from "./voiceActivityDetector";

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

function loopOver(analyser: FakeAnalyser | null, mayListen = () => true) {
  const detector = new VoiceActivityDetector();
  detector.noiseFloor = 0.02;
  const seen = { levels: [] as number[], onsets: [] as number[], ends: 0 };
  const loop = new ListeningLoop({
    detector,
    analyser: () => analyser,
    mayListen: () => mayListen(),
    onLevel: (level) => seen.levels.push(level),
    onOnset: (now) => seen.onsets.push(now),
    onQuietCalibration: () => {},
    onEnd: () => (seen.ends += 1),
    now: () => Date.now(),
  });
  return { loop, detector, seen };
}

describe("rmsLevel", () => {
  it.each([
    [[0, 0, 0, 0], 0],
    [[0.5, -0.5, 0.5, -0.5], 0.5],
    [[1, 0, 0, 0], 0.5],
    [[], 0],
  ])("%j has level %d", (samples, level) => {
    expect(rmsLevel(Float32Array.from(samples))).toBeCloseTo(level, 9);
  });
});

describe("the detector's loop", () => {
  it("reads one reused 512-sample buffer every 33 ms and reports each level", () => {
    const analyser = new FakeAnalyser();
    analyser.script([0.1, 0.2, 0.3], 0);
    const { loop, seen } = loopOver(analyser);
    loop.start();
    vi.advanceTimersByTime(kFrameMs - 1);
    expect(analyser.reads).toBe(0);
    vi.advanceTimersByTime(2 * kFrameMs + 1);
    expect(seen.levels.map((level) => Number(level.toFixed(3)))).toEqual([0.1, 0.2, 0.3]);
    vi.advanceTimersByTime(10 * kFrameMs);
    expect(analyser.buffers.size).toBe(1);
    expect([...analyser.buffers][0]).toHaveLength(512);
  });

  it("hands on the onset and, after 1.1 s of quiet, the end", () => {
    const analyser = new FakeAnalyser();
    analyser.script([0.4, 0.4], 0.001);
    const { loop, seen } = loopOver(analyser);
    loop.start();
    vi.advanceTimersByTime(2 * kFrameMs);
    expect(seen.onsets).toHaveLength(1);
    vi.advanceTimersByTime(1_100);
    expect(seen.ends).toBe(0);
    vi.advanceTimersByTime(3 * kFrameMs);
    expect(seen.ends).toBe(1);
  });

  it("ends with level 0 once it may no longer listen, and schedules nothing more", () => {
    const analyser = new FakeAnalyser();
    analyser.script([], 0.2);
    let listening = true;
    const { loop, seen } = loopOver(analyser, () => listening);
    loop.start();
    vi.advanceTimersByTime(3 * kFrameMs);
    listening = false;
    vi.advanceTimersByTime(kFrameMs);
    expect(seen.levels.at(-1)).toBe(0);
    expect(loop.running).toBe(false);
    const reads = analyser.reads;
    vi.advanceTimersByTime(20 * kFrameMs);
    expect(analyser.reads).toBe(reads);
  });

  it("runs once however often it is started", () => {
    const analyser = new FakeAnalyser();
    const { loop } = loopOver(analyser);
    loop.start();
    loop.start();
    loop.start();
    vi.advanceTimersByTime(10 * kFrameMs);
    expect(analyser.reads).toBe(10);
    loop.cancel();
    vi.advanceTimersByTime(10 * kFrameMs);
    expect(analyser.reads).toBe(10);
  });
});

describe("measuring the room after a turn", () => {
  it("takes 18 readings 33 ms apart and raises the floor to the loudest", async () => {
    const analyser = new FakeAnalyser();
    analyser.script([0.01, 0.3, 0.02], 0.01);
    const { loop, detector } = loopOver(analyser);
    const measured = loop.measureRoom(() => true);
    await vi.advanceTimersByTimeAsync(18 * kFrameMs);
    await measured;
    expect(analyser.reads).toBe(18);
    expect(detector.noiseFloor).toBeCloseTo(0.3, 6);
  });

  it("leaves the floor alone once the turn is no longer current", async () => {
    const analyser = new FakeAnalyser();
    analyser.script([0.3], 0.3);
    const { loop, detector } = loopOver(analyser);
    let current = true;
    const measured = loop.measureRoom(() => current);
    await vi.advanceTimersByTimeAsync(3 * kFrameMs);
    current = false;
    await vi.advanceTimersByTimeAsync(20 * kFrameMs);
    await measured;
    expect(detector.noiseFloor).toBe(0.02);
  });

  it("waits 600 ms without an analyser", async () => {
    const { loop } = loopOver(null);
    let done = false;
    void loop.measureRoom(() => true).then(() => (done = true));
    await vi.advanceTimersByTimeAsync(599);
    expect(done).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(done).toBe(true);
  });
});
