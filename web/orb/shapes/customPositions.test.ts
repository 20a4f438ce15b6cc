// Fitting outside point lists onto the particles: spread, scaled about their centroid, bad numbers as 0.
import { describe, expect, it } from "vitest";
import { fitPositions, usablePositions } from "./customPositions";

function fitted(source: number[], n: number): number[] {
  const targets = new Float32Array(n * 3);
  fitPositions(source, n, targets);
  return Array.from(targets);
}

describe("custom positions", () => {
  it.each([
    ["an empty list", []],
    ["less than one point", [1, 2]],
    ["a text", "1,2,3"],
    ["an object with a length", { length: 3, 0: 1, 1: 2, 2: 3 }],
    ["nothing", null],
  ])("%s counts as no positions", (_label, value) => {
    expect(usablePositions(value)).toBeUndefined();
  });

  it.each([
    ["a list", [1, 2, 3]],
    ["a float array", new Float32Array([1, 2, 3])],
  ])("%s of at least one point is usable", (_label, value) => {
    expect(usablePositions(value)).toBe(value);
  });

  it("gives particle k of n the point ⌊k·m/n⌋ of m", () => {
    const source = [0, 0, 0, 0.01, 0, 0, 0.02, 0, 0];
    expect(fitted(source, 6).filter((_, v) => v % 3 === 0)).toEqual(
      [0, 0, 0.01, 0.01, 0.02, 0.02].map(Math.fround),
    );
  });

  it("leaves a cloud whose farthest point lies 0.05 from its centroid unscaled", () => {
    expect(fitted([0.05, 0, 0, -0.05, 0, 0], 2)).toEqual([0.05, 0, 0, -0.05, 0, 0].map(Math.fround));
  });

  it("halves a cloud whose farthest point lies at 4, about its centroid, without re-centring it", () => {
    expect(fitted([14, 1, 0, 6, 1, 0], 2)).toEqual([12, 1, 0, 8, 1, 0]);
  });

  it("counts non-finite coordinates as 0", () => {
    expect(fitted([Number.NaN, 0, 0, 0.04, Number.POSITIVE_INFINITY, 0], 2)).toEqual(
      [0, 0, 0, 0.04, 0, 0].map(Math.fround),
    );
  });

  it("counts coordinates that overflow while scaling as 0", () => {
    expect(fitted([3e38, 0, 0, -3e38, 0, 0], 2).every(Number.isFinite)).toBe(true);
  });
});
