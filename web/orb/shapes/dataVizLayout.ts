// Chart descriptions turned into orb point sets: bars, spokes, a wave, a scatter cloud or a progress arc.
// Layouts use golden-ratio jitter instead of random numbers, so one description always gives the same points.
import { isRecord } from "../../decode";
import { finiteOrZero } from "../finiteOrZero";
import { TAU } from "./shapePieces";
import { reportFailure } from "../../logging";

const GOLDEN_FRACTION = 0.6180339887498949;
const PLASTIC_STEP = 0.7548776662;
const DEFAULT_POINT_COUNT = 4000;
const MIN_POINT_COUNT = 64;

export function fibonacciSphere(n: number): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const theta = Math.acos(1 - (2 * (i + 0.5)) / n);
    const phi = TAU * GOLDEN_FRACTION * i;
    out[i * 3] = 2 * Math.sin(theta) * Math.cos(phi);
    out[i * 3 + 1] = 2 * Math.cos(theta);
    out[i * 3 + 2] = 2 * Math.sin(theta) * Math.sin(phi);
  }
  return out;
}

/** A value in [-0.5, 0.5) that depends only on the point index and the axis channel. */
export function goldenJitter(i: number, channel: number): number {
  const v = (i + 1) * GOLDEN_FRACTION + channel * PLASTIC_STEP;
  return v - Math.floor(v) - 0.5;
}

function isPositiveNumber(value: unknown): value is number {
  return typeof value === "number" && Number.isFinite(value) && value > 0;
}

/** Values scaled into [0, 1] by the largest; anything but a finite positive number counts as 0. */
export function normaliseValues(values: readonly unknown[]): number[] {
  const kept = values.map((v) => (isPositiveNumber(v) ? v : 0));
  const largest = kept.reduce((a, b) => Math.max(a, b), 0);
  return kept.map((v) => (largest > 0 ? v / largest : 0));
}

type Writer = (i: number, x: number, y: number, z: number) => void;

/**
 * Fills the points item by item, q = max(1, ⌊N/m⌋) points each while points remain; the points
 * left over when m does not divide N go to the layout's rest position.
 */
function fillPerItem(
  count: number,
  items: number,
  place: (write: Writer, i: number, item: number, j: number, perItem: number) => void,
  rest: (write: Writer, i: number) => void,
): Float32Array {
  const out = new Float32Array(count * 3);
  const write: Writer = (i, x, y, z) => {
    out[i * 3] = x;
    out[i * 3 + 1] = y;
    out[i * 3 + 2] = z;
  };
  const perItem = Math.max(1, Math.floor(count / items));
  let i = 0;
  for (let item = 0; item < items && i < count; item++) {
    for (let j = 0; j < perItem && i < count; j++, i++) place(write, i, item, j, perItem);
  }
  for (; i < count; i++) rest(write, i);
  return out;
}

/** j of q spread from 0 to 1; a single point sits at 0. */
function alongItem(j: number, perItem: number): number {
  return perItem > 1 ? j / (perItem - 1) : 0;
}

function bars(values: readonly unknown[], count: number): Float32Array {
  const heights = normaliseValues(values).map((v) => 0.06 + 3.2 * v);
  const m = heights.length;
  return fillPerItem(
    count,
    m,
    (write, i, k, j, q) => {
      const x = m > 1 ? -1.6 + (3.2 * k) / (m - 1) : 0;
      write(i, x + 0.28 * goldenJitter(i, 1), heights[k]! * alongItem(j, q), 0.28 * goldenJitter(i, 2));
    },
    (write, i) => write(i, 0.28 * goldenJitter(i, 1), 0, 0.28 * goldenJitter(i, 2)),
  );
}

function radial(values: readonly unknown[], count: number): Float32Array {
  const outer = normaliseValues(values).map((v) => 0.6 + 1.8 * v);
  const m = outer.length;
  return fillPerItem(
    count,
    m,
    (write, i, k, j, q) => {
      const s = alongItem(j, q);
      const radius = 0.6 * (1 - s) + outer[k]! * s;
      const angle = (TAU * k) / m;
      write(i, radius * Math.cos(angle), radius * Math.sin(angle), 0.18 * goldenJitter(i, 3));
    },
    (write, i) => write(i, 0, 0, 0.18 * goldenJitter(i, 3)),
  );
}

function wave(values: readonly unknown[], count: number): Float32Array {
  const levels = normaliseValues(values);
  const m = levels.length;
  const out = new Float32Array(count * 3);
  for (let i = 0; i < count; i++) {
    const p = count > 1 ? i / (count - 1) : 0;
    const at = p * (m - 1);
    const below = Math.min(Math.floor(at), m - 1);
    const above = Math.min(below + 1, m - 1);
    const w = levels[below]! + (levels[above]! - levels[below]!) * (at - below);
    out[i * 3] = -2 + 4 * p;
    out[i * 3 + 1] = (w - 0.5) * 3 + 0.12 * goldenJitter(i, 4);
    out[i * 3 + 2] = 0.5 * goldenJitter(i, 5);
  }
  return out;
}

function scatter(points: readonly unknown[], count: number): Float32Array {
  return fillPerItem(
    count,
    points.length,
    (write, i, k) => {
      const item = points[k];
      const at = (axis: number) => (Array.isArray(item) ? finiteOrZero(item[axis]) : 0);
      write(
        i,
        at(0) + 0.22 * goldenJitter(i, 6),
        at(1) + 0.22 * goldenJitter(i, 7),
        at(2) + 0.22 * goldenJitter(i, 8),
      );
    },
    (write, i) => write(i, goldenJitter(i, 6), goldenJitter(i, 7), goldenJitter(i, 8)),
  );
}

function progress(fraction: unknown, count: number): Float32Array {
  const f = Math.min(1, Math.max(0, finiteOrZero(fraction)));
  const filled = Math.max(1, Math.round(count * Math.max(f, 0.001)));
  const out = new Float32Array(count * 3);
  for (let i = 0; i < count; i++) {
    const angle = -Math.PI / 2 + (i < filled ? TAU * f * (i / filled) : 0);
    const radius = 2 + 0.06 * goldenJitter(i, 9);
    out[i * 3] = radius * Math.cos(angle);
    out[i * 3 + 1] = radius * Math.sin(angle);
    out[i * 3 + 2] = 0.06 * goldenJitter(i, 10);
  }
  return out;
}

function nonEmptyList(value: unknown): readonly unknown[] | undefined {
  return Array.isArray(value) && value.length > 0 ? value : undefined;
}

function layout(chart: Record<string, unknown>, count: number): Float32Array | undefined {
  const values = nonEmptyList(chart.values);
  switch (chart.kind) {
    case "bars":
      return values && bars(values, count);
    case "radial":
      return values && radial(values, count);
    case "wave":
      return values && wave(values, count);
    case "scatter": {
      const points = nonEmptyList(chart.points);
      return points && scatter(points, count);
    }
    case "progress":
      return progress(chart.fraction, count);
    default:
      return undefined;
  }
}

/**
 * The point set for a chart description, max(64, ⌊requested⌋) points; anything it cannot lay out
 * gives the golden-spiral sphere. A requested count that is not a finite number counts as 0.
 */
export function DataVizLayout(chart: unknown, requested: number = DEFAULT_POINT_COUNT): Float32Array {
  const count = Math.max(MIN_POINT_COUNT, Math.floor(Number.isFinite(requested) ? requested : 0));
  if (!isRecord(chart)) return fibonacciSphere(count);
  try {
    return layout(chart, count) ?? fibonacciSphere(count);
  } catch (error) {
    reportFailure("dataVizLayout: layout", error);
    return fibonacciSphere(count);
  }
}
