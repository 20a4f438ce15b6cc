// The detector: calibration, the speech threshold, an utterance's end, the room, and which recordings go.
import { describe, expect, it } from "vitest";
import { kFrameMs, stoppedUtteranceFate, VoiceActivityDetector, type DetectorAction } from "./voiceActivityDetector";

const kLoud = 0.5;
const kQuiet = 0.001;

/** Frame i is stepped at i × 33 ms, starting at `first`; answers each action with its frame number. */
function run(detector: VoiceActivityDetector, levels: readonly number[], first = 1): [number, DetectorAction][] {
  const seen: [number, DetectorAction][] = [];
  levels.forEach((level, index) => {
    const frame = index + first;
    for (const action of detector.step(level, frame * kFrameMs)) seen.push([frame, action]);
  });
  return seen;
}

function frames(count: number, level: number): number[] {
  return new Array<number>(count).fill(level);
}

function started(noiseFloor?: number): VoiceActivityDetector {
  const detector = new VoiceActivityDetector();
  if (noiseFloor !== undefined) detector.noiseFloor = noiseFloor;
  detector.start();
  return detector;
}

describe("calibration", () => {
  it("measures the first 28 frames of a first session and tells at their end whether anyone spoke", () => {
    expect(run(started(), frames(40, kQuiet))).toEqual([[28, "calibrated"]]);
    expect(run(started(), [...frames(27, 0), ...frames(10, kLoud)])).toEqual([[28, "onset"]]);
  });

  it.each([
    ["words said at once, through the whole calibration", [...frames(3, kQuiet), ...[0.2, 0.05, 0.3, 0.004, 0.25, 0.1, 0.002].flatMap((l) => frames(3, l)), ...frames(4, 0.2)], null],
    ["a word said at once and ended", [kQuiet, kLoud, kLoud, kLoud, ...frames(24, kQuiet)], 3],
  ])("keeps %s out of the floor and counts them as an utterance", (_case, calibration, lastLoud) => {
    const detector = started();
    const seen = run(detector, calibration);
    expect(seen).toEqual([[28, "onset"]]);
    expect(detector.noiseFloor).toBeLessThan(0.01);
    expect(detector.isSpeaking).toBe(true);
    // An utterance whose last word was in the calibration ends 1.1 s after it, as any other.
    const after = run(detector, frames(40, kQuiet), 29).map(([frame]) => frame);
    const endFrame = (lastLoud ?? 28) + Math.ceil(1_100 / kFrameMs);
    expect(after[0]).toBeGreaterThanOrEqual(endFrame - 1);
    expect(after[0]).toBeLessThanOrEqual(endFrame + 1);
  });

  it("hears a question said 2 s into a first session after words said into its calibration", () => {
    const detector = started();
    run(detector, [...frames(4, kQuiet), ...frames(24, 0.3)]);
    const later = run(detector, [...frames(60, kQuiet), ...frames(5, 0.08)], 29);
    expect(later.map(([, action]) => action)).toEqual(["end", "onset"]);
  });

  it.each([
    ["a floor above 0.015 skips it: the first frame can be speech", 0.016, [[1, "onset"]]],
    ["a floor of exactly 0.015 does not", 0.015, []],
  ])("%s", (_case, floor, expected) => {
    expect(run(started(floor), [kLoud])).toEqual(expected);
  });

  it("takes a steady room's level as the floor, and a noisy room's speech-free frames too", () => {
    const steady = started();
    run(steady, frames(28, 0.02));
    expect(steady.noiseFloor).toBeCloseTo(0.02, 6);
    const noisy = started();
    expect(run(noisy, frames(28, 0.045))).toEqual([[28, "calibrated"]]);
    expect(noisy.threshold).toBeCloseTo(2.5 * 0.045, 6);
  });
});

describe("the speech threshold", () => {
  it.each([
    ["a silent room: 0.03", 0, 0.0301, true],
    ["a silent room, at the threshold", 0, 0.03, false],
    ["a room whose floor is 0.02: 0.05", 0.02, 0.0501, true],
    ["a room whose floor is 0.02, under 0.05", 0.02, 0.049, false],
  ])("%s", (_case, floor, level, isSpeech) => {
    const detector = started(floor > 0.015 ? floor : undefined);
    if (floor <= 0.015) run(detector, frames(28, floor));
    const actions = detector.step(level, 10_000);
    expect(actions).toEqual(isSpeech ? ["onset"] : []);
  });

  it("lets only quiet frames move the floor", () => {
    const detector = started(0.02);
    detector.step(0.4, 33);
    expect(detector.noiseFloor).toBe(0.02);
    detector.step(0.04, 66);
    expect(detector.noiseFloor).toBeCloseTo(0.98 * 0.02 + 0.02 * 0.04, 9);
  });
});

describe("the end of an utterance", () => {
  it.each([
    ["a pause of 1.0 s stays one utterance", 1_000, [[1, "onset"]]],
    [
      "a pause of 1.2 s splits it",
      1_200,
      [
        [1, "onset"],
        [36, "end"],
        [38, "onset"],
      ],
    ],
  ])("%s", (_case, pauseMs, expected) => {
    const detector = started(0.02);
    const pause = Math.round(pauseMs / kFrameMs);
    expect(run(detector, [kLoud, ...frames(pause, kQuiet), ...frames(5, kLoud)])).toEqual(expected);
  });

  it("ends a cough 1.1 s after its one loud frame, give or take a frame", () => {
    const detector = started(0.02);
    const seen = run(detector, [kLoud, ...frames(40, kQuiet)]);
    expect(seen.map(([, action]) => action)).toEqual(["onset", "end"]);
    const endMs = seen[1]![0] * kFrameMs - kFrameMs;
    expect(endMs).toBeGreaterThanOrEqual(1_100);
    expect(endMs).toBeLessThanOrEqual(1_100 + 2 * kFrameMs);
    expect(detector.isSpeaking).toBe(false);
  });

  it("starts each loop afresh: an end pending in the last loop never fires in the next", () => {
    const detector = started(0.02);
    run(detector, [kLoud, kQuiet]);
    detector.start();
    expect(detector.step(kQuiet, 5_000)).toEqual([]);
    expect(detector.isSpeaking).toBe(false);
  });
});

describe("the room measured after a turn", () => {
  it.each([
    ["raises the floor to the loudest reading", 0.01, [0.01, 0.2, 0.05], 0.2],
    ["never lowers it", 0.3, [0.01, 0.2], 0.3],
  ])("%s", (_case, floor, readings, expected) => {
    const detector = new VoiceActivityDetector();
    detector.noiseFloor = floor;
    detector.raiseFloor(readings);
    expect(detector.noiseFloor).toBe(expected);
  });
});

describe("what becomes of a stopped recording", () => {
  const whole = { onsetAt: 1_000, stoppedAt: 1_250, isListening: true };
  it.each([
    ["250 ms while listening is sent", whole, "send"],
    ["cut short by mute: under 250 ms is too short", { ...whole, stoppedAt: 1_249 }, "tooShort"],
    ["the session has moved on: it goes nowhere", { ...whole, isListening: false }, "stale"],
  ])("%s", (_case, utterance, expected) => {
    expect(stoppedUtteranceFate(utterance)).toBe(expected);
  });
});
