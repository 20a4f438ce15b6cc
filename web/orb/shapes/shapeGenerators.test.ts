// The named shapes and animations: finite points, repeatable under a seed, exact planes, the sphere fallback.
import { describe, expect, it } from "vitest";
import { orbAnimations } from "./orbAnimations";
import { seededRandom } from "../randomSource";
import { generateShape, shapeGenerators } from "./shapeGenerators";
import { axisRange, isAllFinite, pointAt, radii } from "../testing/pointSets";

const counts = [1, 5, 64, 4000, 10000];
const shapeCases = Object.keys(shapeGenerators).flatMap((name) => counts.map((n) => [name, n] as const));
const animationCases = Object.keys(orbAnimations).flatMap((name) => counts.map((n) => [name, n] as const));

describe("shapeGenerators", () => {
  it.each(shapeCases)("%s with %i particles gives 3·n finite coordinates", (name, n) => {
    const points = shapeGenerators[name]!(n, seededRandom(n));
    expect(points).toHaveLength(n * 3);
    expect(isAllFinite(points)).toBe(true);
  });

  it.each(Object.keys(shapeGenerators))("%s repeats under the same seed", (name) => {
    expect(generateShape(name, 300, seededRandom(42))).toEqual(generateShape(name, 300, seededRandom(42)));
  });

  it.each(["pyramid", "constructor", "toString", undefined])("%s gives the sphere", (name) => {
    const r = radii(generateShape(name, 500, seededRandom(1)));
    expect(Math.min(...r)).toBeGreaterThanOrEqual(1.96 - 1e-6);
    expect(Math.max(...r)).toBeLessThanOrEqual(2.04 + 1e-6);
  });

  it("plane with 10,000 particles is an exact 100 × 100 square", () => {
    const points = generateShape("plane", 10_000, seededRandom(3));
    for (const i of [0, 99, 100, 5_050, 9_999]) {
      const [x, y, z] = pointAt(points, i);
      expect(x).toBeCloseTo(((i % 100) / 99 - 0.5) * 3.6, 1);
      expect(y).toBeCloseTo(0, 1);
      expect(z).toBeCloseTo((Math.floor(i / 100) / 99 - 0.5) * 3.6, 1);
    }
    expect(axisRange(points, 2).max).toBeLessThanOrEqual(1.8 + 0.015);
  });

  it("plane with 5,500 particles is 74 columns wide and its last row holds 24 points", () => {
    const points = generateShape("plane", 5_500, seededRandom(3));
    const columnOf = (x: number) => Math.round((x / 3.6 + 0.5) * 73);
    const rowOf = (z: number) => Math.round((z / 3.6 + 0.5) * 73);
    const columns = new Set<number>();
    const rows = new Map<number, number>();
    for (let i = 0; i < 5_500; i++) {
      const [x, , z] = pointAt(points, i);
      columns.add(columnOf(x));
      rows.set(rowOf(z), (rows.get(rowOf(z)) ?? 0) + 1);
    }
    expect(columns.size).toBe(74);
    expect(Math.max(...rows.keys())).toBe(74);
    expect(rows.get(74)).toBe(24);
  });

  it.each([
    ["helix", 1.375, 0.035],
    ["spiral", 1.44, 0.035],
    ["dna", 5.5, 0.05],
  ])("%s is centred vertically, reaching ±%f", (name, extent, jitter) => {
    const { min, max } = axisRange(generateShape(name, 4000, seededRandom(9)), 1);
    expect(min).toBeGreaterThanOrEqual(-extent - jitter - 0.005);
    expect(min).toBeLessThanOrEqual(-extent + jitter + 0.005);
    expect(max).toBeLessThanOrEqual(extent + jitter);
    expect(max).toBeGreaterThanOrEqual(extent - jitter - 0.02);
  });

  it.each([
    ["shell", 1.8],
    ["mobius", 1.9],
    ["torus_knot", 1.9],
  ])("%s is fitted so its largest coordinate is %f", (name, extent) => {
    const points = generateShape(name, 2000, seededRandom(5));
    expect(Math.max(...Array.from(points, Math.abs))).toBeCloseTo(extent, 5);
  });

  it.each([
    // The solids' vertices lie at radius 2; every sampled point lies between the face centres and them.
    ["tetrahedron", 2 / 3],
    ["octahedron", 2 / Math.sqrt(3)],
    ["icosahedron", 1.5894],
  ])("%s covers its faces between in-radius %f and radius 2", (name, inRadius) => {
    const r = radii(generateShape(name, 4000, seededRandom(11)));
    expect(Math.min(...r)).toBeGreaterThan(inRadius - 0.06);
    expect(Math.min(...r)).toBeLessThan(inRadius + 0.1);
    expect(Math.max(...r)).toBeLessThan(2 + 0.06);
  });

  it("the hemisphere is the upper half", () => {
    expect(axisRange(generateShape("hemisphere", 2000, seededRandom(2)), 1).min).toBeGreaterThanOrEqual(0);
  });
});

describe("orbAnimations", () => {
  it.each(animationCases)("%s with %i particles writes finite homes", (name, n) => {
    const homes = new Float32Array(n * 3).fill(Number.NaN);
    for (const t of [0, 1.7, 600]) {
      orbAnimations[name]!(t, homes, n);
      expect(isAllFinite(homes)).toBe(true);
    }
  });

  it("pulse breathes between radius 2.7 and 2.94", () => {
    const homes = new Float32Array(3000);
    const seen: number[] = [];
    for (let t = 0; t < 7; t += 0.1) {
      orbAnimations.pulse!(t, homes, 1000);
      seen.push(...radii(homes));
    }
    expect(Math.min(...seen)).toBeCloseTo(2.7, 2);
    expect(Math.max(...seen)).toBeCloseTo(2.94, 2);
  });

  it("orbit puts the remainder of n/6 on the last ring", () => {
    const homes = new Float32Array(20 * 3);
    orbAnimations.orbit!(0, homes, 20);
    const ringOf = (i: number) => Math.abs(Math.round((Math.hypot(...pointAt(homes, i)) - 0.45) / 0.32));
    expect(Array.from({ length: 20 }, (_, i) => ringOf(i))).toEqual([
      0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5,
    ]);
  });
});
