// The folded turbulence field against the field as written out, and the simulation that uses it
// against the plain per-particle rule over half a minute of frames.
import { describe, expect, it } from "vitest";
import { fastSin, FlowField } from "./flowField";
import { OrbSimulation, type OrbInputs } from "./orbSimulation";
import { seededRandom } from "../randomSource";
import { generateShape } from "../shapes";
import { flowNoise } from "../testing/flowNoise";
import { ReferenceSimulation } from "../testing/referenceSimulation";

describe("fastSin", () => {
  it("stays within 6e-8 of Math.sin from −200 to 200 and at the folds", () => {
    const points = [Math.PI / 2, -Math.PI / 2, Math.PI, -Math.PI, 2 * Math.PI, 1e4 + 0.3, -1e4 - 0.7];
    for (let x = -200; x <= 200; x += 0.0007) points.push(x);
    const worst = points.reduce((most, x) => Math.max(most, Math.abs(fastSin(x) - Math.sin(x))), 0);
    expect(worst).toBeLessThan(6e-8);
  });
});

describe("FlowField", () => {
  it("equals the written-out field to 1.1e-7 over the orb's space and hours of time", () => {
    const random = seededRandom(5);
    const field = new FlowField();
    const expected = [0, 0, 0];
    let worst = 0;
    for (let n = 0; n < 20_000; n++) {
      const [x, y, z] = [random() * 8 - 4, random() * 8 - 4, random() * 8 - 4];
      const t = n < 10_000 ? random() * 60 : random() * 36_000;
      field.setTime(t);
      field.sample(x, y, z);
      flowNoise(x, y, z, t, expected);
      worst = Math.max(worst, Math.abs(field.x - expected[0]!), Math.abs(field.y - expected[1]!), Math.abs(field.z - expected[2]!));
    }
    expect(worst).toBeLessThan(1.1e-7);
  });
});

describe("the simulation's step", () => {
  const FRAME = 1 / 60;
  const inputs = (state: string, amplitude: number): OrbInputs => ({
    state,
    amplitude,
    animation: undefined,
    shapeLoading: false,
    isShapeMode: false,
    lightBackground: false,
    colour: [0.02, 0.18, 0.04],
  });

  it.each([
    ["idle, turbulent", [inputs("idle", 0)]],
    ["speaking, breathing and loud", [inputs("speaking", 0.6)]],
    ["idle, then thinking, then speaking", [inputs("idle", 0), inputs("thinking", 0), inputs("speaking", 0.3)]],
  ])("moves every particle as the plain rule does over 1,800 frames: %s", (_case, phases) => {
    const made = (Kind: typeof OrbSimulation) => {
      const simulation = new Kind(1000, seededRandom(3));
      simulation.setTargets(generateShape("sphere", 1000, seededRandom(4)));
      simulation.settle();
      return simulation;
    };
    const fast = made(OrbSimulation);
    const plain = made(ReferenceSimulation);
    for (let frame = 0; frame < 1800; frame++) {
      const phase = phases[Math.floor((frame * phases.length) / 1800)]!;
      fast.step(FRAME, frame * FRAME, phase);
      plain.step(FRAME, frame * FRAME, phase);
    }
    let worst = 0;
    for (let v = 0; v < fast.positions.length; v++) worst = Math.max(worst, Math.abs(fast.positions[v]! - plain.positions[v]!));
    // A few units in the last place of 32-bit coordinates about 2 units from the centre.
    expect(worst).toBeLessThan(1e-6);
    expect(fast.turnAngle).toBe(plain.turnAngle);
  }, 60_000);
});
