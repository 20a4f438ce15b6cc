// The point sets of charts: bars, radial spokes, progress arcs, waves and scatter clouds, and their pieces.
import { describe, expect, it } from "vitest";
import { DataVizLayout, fibonacciSphere, goldenJitter, normaliseValues } from "./dataVizLayout";
import { axisRange, pointAt } from "../testing/pointSets";

function angleOf(points: Float32Array, i: number): number {
  const [x, y] = pointAt(points, i);
  return Math.atan2(y, x);
}

describe("DataVizLayout", () => {
  it("bars [0, 0] are two bars of height 0.06 at x = ±1.6", () => {
    const points = DataVizLayout({ kind: "bars", values: [0, 0] }, 4000);
    const first = points.subarray(0, 2000 * 3);
    const second = points.subarray(2000 * 3);
    for (const [bar, x] of [
      [first, -1.6],
      [second, 1.6],
    ] as const) {
      expect(axisRange(bar, 1)).toEqual({ min: 0, max: expect.closeTo(0.06, 6) as number });
      expect(axisRange(bar, 0).min).toBeGreaterThanOrEqual(x - 0.14);
      expect(axisRange(bar, 0).max).toBeLessThanOrEqual(x + 0.14);
    }
  });

  it("bars [1, 2] give 2,000 points a bar, reaching 1.66 and 3.26", () => {
    const points = DataVizLayout({ kind: "bars", values: [1, 2] }, 4000);
    expect(axisRange(points.subarray(0, 6000), 1).max).toBeCloseTo(1.66, 5);
    expect(axisRange(points.subarray(6000), 1).max).toBeCloseTo(3.26, 5);
    expect(pointAt(points, 1999)[1]).toBeCloseTo(1.66, 5);
    expect(pointAt(points, 2000)[1]).toBe(0);
  });

  it("bars leave the points m does not divide at the floor's centre", () => {
    const points = DataVizLayout({ kind: "bars", values: [1, 1, 1] }, 64);
    const [x, y, z] = pointAt(points, 63);
    expect([Math.abs(x) <= 0.14, y, Math.abs(z) <= 0.14]).toEqual([true, 0, true]);
  });

  it("radial spokes of five values lie 72 degrees apart, the first along +x", () => {
    const points = DataVizLayout({ kind: "radial", values: [1, 2, 3, 4, 5] }, 4000);
    for (let k = 0; k < 5; k++) {
      expect(angleOf(points, k * 800 + 400)).toBeCloseTo(
        Math.atan2(Math.sin((k * 2 * Math.PI) / 5), Math.cos((k * 2 * Math.PI) / 5)),
        5,
      );
    }
    expect(Math.hypot(...pointAt(points, 4 * 800 + 799).slice(0, 2))).toBeCloseTo(2.4, 5);
  });

  it("progress 0.25 fills a quarter ring from the bottom with 1,000 points, the rest at the bottom", () => {
    const points = DataVizLayout({ kind: "progress", fraction: 0.25 }, 4000);
    expect(angleOf(points, 0)).toBeCloseTo(-Math.PI / 2, 5);
    expect(angleOf(points, 500)).toBeCloseTo(-Math.PI / 4, 5);
    expect(pointAt(points, 999)[0]).toBeGreaterThan(1.9);
    for (const i of [1000, 2500, 3999]) expect(angleOf(points, i)).toBeCloseTo(-Math.PI / 2, 5);
  });

  it.each([0, Number.NaN, "half", undefined])("progress %s gathers every point at the bottom", (fraction) => {
    const points = DataVizLayout({ kind: "progress", fraction }, 4000);
    for (const i of [0, 1, 2000, 3999]) expect(angleOf(points, i)).toBeCloseTo(-Math.PI / 2, 5);
  });

  it("progress 2 fills the whole ring", () => {
    const points = DataVizLayout({ kind: "progress", fraction: 2 }, 4000);
    expect(angleOf(points, 2000)).toBeCloseTo(Math.PI / 2, 2);
    expect(angleOf(points, 3999)).toBeCloseTo(-Math.PI / 2 - 0.0016, 3);
  });

  it.each([
    [[5], 1.5],
    [[0], -1.5],
  ])("wave of the single value %j is a horizontal line at y = %f", (values, y) => {
    const points = DataVizLayout({ kind: "wave", values }, 4000);
    const { min, max } = axisRange(points, 1);
    expect(min).toBeGreaterThanOrEqual(y - 0.06);
    expect(max).toBeLessThanOrEqual(y + 0.06);
    expect(axisRange(points, 0)).toEqual({ min: -2, max: 2 });
  });

  it("wave interpolates between its values", () => {
    const points = DataVizLayout({ kind: "wave", values: [0, 10] }, 101);
    expect(pointAt(points, 50)[1]).toBeCloseTo(0, 1);
  });

  it("scatter places a cloud at each item and ignores coordinates that are not numbers", () => {
    const points = DataVizLayout({ kind: "scatter", points: [[1, 2, 3], ["x", null], 7] }, 90);
    const [x0, y0, z0] = pointAt(points, 0);
    expect([x0, y0, z0].map((v, axis) => Math.abs(v - [1, 2, 3][axis]!) <= 0.11)).toEqual([true, true, true]);
    for (const i of [30, 60]) {
      expect(pointAt(points, i).every((v) => Number.isFinite(v) && Math.abs(v) <= 0.11)).toBe(true);
    }
  });

  it.each([
    ["a pie chart", { kind: "pie", values: [1, 2] }],
    ["bars without values", { kind: "bars", values: [] }],
    ["radial with a non-list", { kind: "radial", values: "1,2" }],
    ["scatter without points", { kind: "scatter" }],
    ["a list", [1, 2, 3]],
    ["a text", "bars"],
    ["nothing", null],
  ])("%s gives the golden-spiral sphere", (_label, chart) => {
    expect(DataVizLayout(chart, 4000)).toEqual(fibonacciSphere(4000));
  });

  it.each([
    [10, 64],
    [4000.9, 4000],
    [Number.NaN, 64],
    [Number.POSITIVE_INFINITY, 64],
  ])("a requested count of %f gives %i points", (requested, points) => {
    expect(DataVizLayout({ kind: "progress", fraction: 1 }, requested)).toHaveLength(points * 3);
  });

  it("defaults to 4,000 points", () => {
    expect(DataVizLayout({ kind: "bars", values: [1] })).toHaveLength(12_000);
  });

  it("draws only the first N items when there are more items than points", () => {
    const points = DataVizLayout({ kind: "bars", values: Array<number>(100).fill(1) }, 64);
    expect(pointAt(points, 63)[0]).toBeCloseTo(-1.6 + (3.2 * 63) / 99 + 0.28 * goldenJitter(63, 1), 5);
    expect(axisRange(points, 0).max).toBeLessThan(-1.6 + (3.2 * 64) / 99);
  });
});

describe("layout pieces", () => {
  it("normaliseValues zeroes everything that is not a finite positive number", () => {
    expect(normaliseValues([2, -1, Number.NaN, "3", Infinity, 4])).toEqual([0.5, 0, 0, 0, 0, 1]);
    expect(normaliseValues([0, -2])).toEqual([0, 0]);
  });

  it("goldenJitter stays in [-0.5, 0.5)", () => {
    const values = Array.from({ length: 5000 }, (_, i) => goldenJitter(i, i % 11));
    expect(Math.min(...values)).toBeGreaterThanOrEqual(-0.5);
    expect(Math.max(...values)).toBeLessThan(0.5);
  });

  it("fibonacciSphere spreads n points on radius 2 from pole to pole", () => {
    const points = fibonacciSphere(1000);
    expect(pointAt(points, 0)[1]).toBeCloseTo(2 * (1 - 1 / 1000), 5);
    expect(pointAt(points, 999)[1]).toBeCloseTo(-2 * (1 - 1 / 1000), 5);
    for (const i of [0, 333, 999]) expect(Math.hypot(...pointAt(points, i))).toBeCloseTo(2, 5);
  });
});
