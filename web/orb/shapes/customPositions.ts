// Outside point lists (server shapes, chart layouts) checked and fitted onto the orb's particles.
import { finiteOrZero } from "../finiteOrZero";

export type PositionList = ArrayLike<number>;

const SCALE_THRESHOLD = 0.1;
const FITTED_RADIUS = 2;

/** A list with at least one whole x, y, z triple, or none: anything else counts as no positions. */
export function usablePositions(value: unknown): PositionList | undefined {
  const isList = Array.isArray(value) || value instanceof Float32Array || value instanceof Float64Array;
  return isList && value.length >= 3 ? (value as PositionList) : undefined;
}

/**
 * Resamples the given points onto n particles (particle k takes point ⌊k·m/n⌋) into targets, then,
 * when the farthest point lies more than 0.1 from the centroid, scales about the centroid so that it
 * lies at 2. The centroid is kept: a layout that is not centred stays off-centre.
 */
export function fitPositions(source: PositionList, n: number, targets: Float32Array): void {
  const m = Math.floor(source.length / 3);
  let cx = 0;
  let cy = 0;
  let cz = 0;
  for (let k = 0; k < n; k++) {
    const from = Math.floor((k * m) / n) * 3;
    targets[k * 3] = finiteOrZero(source[from]);
    targets[k * 3 + 1] = finiteOrZero(source[from + 1]);
    targets[k * 3 + 2] = finiteOrZero(source[from + 2]);
    cx += targets[k * 3]!;
    cy += targets[k * 3 + 1]!;
    cz += targets[k * 3 + 2]!;
  }
  if (n === 0) return;
  cx /= n;
  cy /= n;
  cz /= n;
  let farthest = 0;
  for (let k = 0; k < n; k++) {
    farthest = Math.max(
      farthest,
      Math.hypot(targets[k * 3]! - cx, targets[k * 3 + 1]! - cy, targets[k * 3 + 2]! - cz),
    );
  }
  if (farthest <= SCALE_THRESHOLD) return;
  const factor = FITTED_RADIUS / farthest;
  const centre = [cx, cy, cz];
  for (let v = 0; v < n * 3; v++) {
    // Coordinates near the float limit overflow while scaling; they count as 0 like any non-finite one.
    targets[v] = finiteOrZero(centre[v % 3]! + (targets[v]! - centre[v % 3]!) * factor);
  }
}
