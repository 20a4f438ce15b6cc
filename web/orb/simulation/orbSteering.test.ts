// Props turned into per-frame inputs, with targets regenerated only when a shape input changed.
import { describe, expect, it } from "vitest";
import { orbAnimations } from "../shapes";
import type { ParticleOrbProps } from "../orbProps";
import { OrbSimulation } from "./orbSimulation";
import { OrbSteering } from "./orbSteering";
import { seededRandom } from "../randomSource";

function steer(props: ParticleOrbProps, n = 64) {
  const simulation = new OrbSimulation(n, seededRandom(1));
  const steering = new OrbSteering(simulation, seededRandom(2));
  steering.begin(props);
  return { simulation, steering };
}

describe("OrbSteering", () => {
  it.each<[string, ParticleOrbProps, boolean]>([
    ["the sphere by default", {}, false],
    ["the sphere by name", { shape: "sphere" }, false],
    ["another shape", { shape: "cube" }, true],
    ["a shape the table lacks", { shape: "data-viz" }, true],
    ["custom positions", { customPositions: [0, 0, 0, 1, 1, 1] }, true],
    ["an empty position list", { customPositions: [] }, false],
    ["an animation", { animation: "tornado" }, true],
    ["an animation the table lacks", { animation: "moonwalk" }, true],
    ["no animation", { animation: null }, false],
  ])("%s sets shape mode to %s", (_label, props, isShapeMode) => {
    expect(steer(props).steering.inputs.isShapeMode).toBe(isShapeMode);
  });

  it("selects only animations of the table", () => {
    const { steering } = steer({ animation: "tornado" });
    expect(steering.inputs.animation).toBe(orbAnimations.tornado);
    steering.apply({ animation: "moonwalk" });
    expect(steering.inputs.animation).toBeUndefined();
    steering.apply({ animation: "toString" });
    expect(steering.inputs.animation).toBeUndefined();
  });

  it("keeps the last colour when the colour goes back to none, and starts from the default", () => {
    const { simulation, steering } = steer({});
    expect(Array.from(simulation.colour)).toEqual([0.02, 0.18, 0.04].map(Math.fround));
    steering.apply({ color: [0.9, Number.NaN, 0.1] });
    steering.apply({ color: null });
    expect(Array.from(steering.inputs.colour)).toEqual([0.9, 0, 0.1].map(Math.fround));
  });

  it("reads an amplitude holder afresh each frame and counts a non-finite level as 0", () => {
    const level = { current: 0.4 };
    const { steering } = steer({ amplitude: level });
    level.current = 0.7;
    steering.apply({ amplitude: level });
    expect(steering.inputs.amplitude).toBe(0.7);
    steering.apply({ amplitude: Number.NaN });
    expect(steering.inputs.amplitude).toBe(0);
  });

  it("re-targets on a new shape, on new positions and back to the shape when positions go", () => {
    const { simulation, steering } = steer({ shape: "cube" });
    steering.apply({ shape: "cube", customPositions: [4, 0, 0, -4, 0, 0] });
    expect(Math.max(...simulation.targets)).toBeCloseTo(2, 5);
    steering.apply({ shape: "cube", customPositions: null });
    for (let i = 0; i < 64; i++) {
      const onFace = [0, 1, 2].some(
        (axis) => Math.abs(Math.abs(simulation.targets[i * 3 + axis]!) - 1.8) <= 0.03,
      );
      expect(onFace).toBe(true);
    }
  });

  it("does not regenerate the targets while shape and positions stay the same", () => {
    const { simulation, steering } = steer({ shape: "wave" });
    const before = simulation.targets.slice();
    steering.apply({ shape: "wave", state: "speaking" });
    expect(simulation.targets).toEqual(before);
  });
});
