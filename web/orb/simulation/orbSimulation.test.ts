// The orb's physics: the settled sphere, state changes, bounded steps, resting steps, colour easing,
// animations, loudness.
import { describe, expect, it } from "vitest";
import { MAX_RESTING_STEP_SECONDS, OrbSimulation, type OrbInputs } from "./orbSimulation";
import { OrbSteering } from "./orbSteering";
import type { ParticleOrbProps } from "../orbProps";
import { seededRandom } from "../randomSource";
import { meanRadius, radii } from "../testing/pointSets";

const FRAME = 1 / 60;

/** A set-up of n particles as the frame loop makes it, stepped at 60 frames a second. */
function orbAt(props: ParticleOrbProps, n = 2000, seed = 1) {
  const simulation = new OrbSimulation(n, seededRandom(seed));
  const steering = new OrbSteering(simulation, seededRandom(seed + 1));
  steering.begin(props);
  let time = 0;
  const run = (seconds: number, next: ParticleOrbProps = props) => {
    steering.apply(next);
    for (let f = 0; f < Math.round(seconds / FRAME); f++) {
      time += FRAME;
      simulation.step(FRAME, time, steering.inputs);
    }
  };
  return { simulation, steering, run };
}

function inputsFor(overrides: Partial<OrbInputs> = {}): OrbInputs {
  return {
    state: "idle",
    amplitude: 0,
    animation: undefined,
    shapeLoading: false,
    isShapeMode: false,
    lightBackground: false,
    colour: [0.02, 0.18, 0.04],
    ...overrides,
  };
}

describe("OrbSimulation", () => {
  it("starts as a settled sphere of radius 2", () => {
    const { simulation } = orbAt({});
    expect(meanRadius(simulation.positions)).toBeCloseTo(2, 1);
    expect(Math.abs(meanRadius(simulation.positions) - 2)).toBeLessThan(0.04);
    expect(simulation.velocities.every((v) => v === 0)).toBe(true);
  });

  it("starts any other shape from the random sphere and flows into it", () => {
    const { simulation, run } = orbAt({ shape: "grid" });
    const start = radii(simulation.positions);
    expect(Math.min(...start)).toBeGreaterThanOrEqual(1.96 - 1e-6);
    expect(Math.max(...start)).toBeLessThanOrEqual(2.04 + 1e-6);
    run(4);
    expect(Math.max(...radii(simulation.positions))).toBeGreaterThan(2.5);
  });

  it("idle → thinking contracts to 96 % and turns eleven times faster", () => {
    const { simulation, run } = orbAt({ state: "idle" });
    run(3);
    const idleStart = simulation.turnAngle;
    run(1);
    const idleRate = simulation.turnAngle - idleStart;
    run(3, { state: "thinking" });
    expect(meanRadius(simulation.positions)).toBeCloseTo(1.92, 2);
    const thinkingStart = simulation.turnAngle;
    run(1, { state: "thinking" });
    const thinkingRate = simulation.turnAngle - thinkingStart;
    expect(idleRate).toBeCloseTo(0.02, 3);
    expect(thinkingRate).toBeCloseTo(0.22, 3);
  });

  it("advances a long pause by 50 ms at most", () => {
    const capped = orbAt({ state: "speaking" }, 500, 7);
    const long = orbAt({ state: "speaking" }, 500, 7);
    capped.simulation.step(0.05, 1, capped.steering.inputs);
    long.simulation.step(12, 1, long.steering.inputs);
    expect(long.simulation.positions).toEqual(capped.simulation.positions);
    expect(long.simulation.velocities).toEqual(capped.simulation.velocities);
    expect([long.simulation.speakingWeight, long.simulation.turnAngle]).toEqual([
      capped.simulation.speakingWeight,
      capped.simulation.turnAngle,
    ]);
  });

  it("holds a resting cloud stepped five times a second where sixty steps a second hold it", () => {
    const everyFrame = orbAt({ state: "idle" }, 600, 5);
    const resting = orbAt({ state: "idle" }, 600, 5);
    everyFrame.run(3);
    resting.run(3);
    expect(resting.simulation.isResting).toBe(true);
    let time = 3;
    for (let drawn = 0; drawn < 25; drawn++) {
      everyFrame.run(0.2);
      time += 0.2;
      resting.simulation.step(0.2, time, resting.steering.inputs, MAX_RESTING_STEP_SECONDS);
      expect(resting.simulation.isResting).toBe(true);
    }
    // A thousandth of a unit is a tenth of a pixel on a desktop window.
    const apart = Array.from(resting.simulation.positions, (p, v) => Math.abs(p - everyFrame.simulation.positions[v]!));
    expect(Math.max(...apart)).toBeLessThan(0.002);
    expect(resting.simulation.turnAngle).toBeCloseTo(everyFrame.simulation.turnAngle, 9);
    expect(meanRadius(resting.simulation.positions)).toBeCloseTo(meanRadius(everyFrame.simulation.positions), 4);
  });

  it.each([
    ["thinking", "thinking", undefined],
    ["speaking", "speaking", undefined],
    ["speaking in a held shape, where no point moves", "speaking", "cube"],
  ])("never reads as resting while the weights ease towards %s", (_case, state, shape) => {
    const { simulation, run } = orbAt({ state: "idle", shape });
    run(10);
    expect(simulation.isResting).toBe(true);
    const restingFrames: number[] = [];
    for (let frame = 0; frame < 60; frame++) {
      run(FRAME, { state, shape });
      if (simulation.isResting) restingFrames.push(frame);
    }
    expect(restingFrames).toEqual([]);
  });

  it.each([0, -1, Number.NaN])("a step of %f seconds moves nothing", (dt) => {
    const { simulation, steering } = orbAt({});
    const before = simulation.positions.slice();
    simulation.step(dt, 0, steering.inputs);
    expect(simulation.positions).toEqual(before);
    expect(simulation.turnAngle).toBe(0);
  });

  it("resets a particle found non-finite to its home", () => {
    const { simulation, steering } = orbAt({});
    simulation.positions[3] = Number.NaN;
    simulation.velocities[7] = Number.POSITIVE_INFINITY;
    simulation.step(FRAME, 1, steering.inputs);
    expect(Array.from(simulation.positions.subarray(3, 9))).toEqual(
      Array.from(simulation.homes.subarray(3, 9)),
    );
    expect(Array.from(simulation.velocities.subarray(3, 9))).toEqual([0, 0, 0, 0, 0, 0]);
  });

  it("eases the colour 3 % of the way per frame, whatever the frame's length", () => {
    const simulation = new OrbSimulation(10, seededRandom(1));
    const inputs = inputsFor({ colour: [1, 0.5, 0] });
    simulation.step(0, 0, inputs);
    expect(Array.from(simulation.colour)).toEqual([0.03, 0.015, 0].map(Math.fround));
    simulation.step(0.05, 0.05, inputs);
    expect(simulation.colour[0]).toBeCloseTo(0.03 + 0.97 * 0.03, 6);
  });

  it.each([
    ["thinking", [0.06, 0.2, 0.6]],
    ["speaking", [0.08, 0.48, 0.1]],
    ["listening", [0.06, 0.45, 0.12]],
    ["idle", [0.05, 0.38, 0.1]],
    ["constructor", [0.05, 0.38, 0.1]],
  ])("on a light background %s heads for %j", (state, goal) => {
    const simulation = new OrbSimulation(10, seededRandom(1));
    const inputs = inputsFor({ state, lightBackground: true, colour: [1, 1, 1] });
    for (let f = 0; f < 600; f++) simulation.step(FRAME, f * FRAME, inputs);
    goal.forEach((channel, c) => expect(simulation.colour[c]).toBeCloseTo(channel, 4));
  });

  it("draws every particle towards the centre for a state outside the four", () => {
    const { simulation, run } = orbAt({ state: "dreaming" });
    run(6);
    expect(meanRadius(simulation.positions)).toBeLessThan(0.05);
  });

  it("holds the exact shape, without turbulence or breathing, for an animation name the table lacks", () => {
    const still = orbAt({ state: "idle", animation: "moonwalk" });
    still.run(5);
    const drift = Array.from(still.simulation.positions, (p, v) => Math.abs(p - still.simulation.homes[v]!));
    expect(Math.max(...drift)).toBeLessThan(1e-4);

    const breathing = orbAt({ state: "idle" });
    breathing.run(5);
    const spread = Array.from(breathing.simulation.positions, (p, v) =>
      Math.abs(p - breathing.simulation.homes[v]!),
    );
    expect(Math.max(...spread)).toBeGreaterThan(0.01);
  });

  it("shows the pulse while a shape loads and no animation is selected", () => {
    const { simulation, run } = orbAt({ shapeLoading: true });
    run(1);
    const r = radii(simulation.homes);
    expect(Math.min(...r)).toBeGreaterThan(2.69);
    expect(Math.max(...r)).toBeLessThan(2.95);
  });

  it("lets a loud amplitude swell the cloud only between rest and speaking", () => {
    const quiet = orbAt({ state: "idle" }, 1000, 3);
    const loud = orbAt({ state: "idle", amplitude: 1 }, 1000, 3);
    quiet.run(2);
    loud.run(2);
    expect(meanRadius(loud.simulation.positions)).toBeCloseTo(meanRadius(quiet.simulation.positions), 6);
    const quietTurn = orbAt({ state: "idle" }, 1000, 3);
    const loudTurn = orbAt({ state: "idle", amplitude: 1 }, 1000, 3);
    quietTurn.run(0.3, { state: "speaking" });
    loudTurn.run(0.3, { state: "speaking", amplitude: 1 });
    expect(meanRadius(loudTurn.simulation.positions)).toBeGreaterThan(
      meanRadius(quietTurn.simulation.positions) + 0.01,
    );
  });
});
