// The building blocks the shape generators share: jitter, random directions, triangle sampling, fitting.
import type { RandomSource } from "../randomSource";

export type Vec3 = readonly [number, number, number];
export type Face = readonly [Vec3, Vec3, Vec3];

export const TAU = Math.PI * 2;

export function jitter(value: number, width: number, random: RandomSource): number {
  return value + (random() - 0.5) * width;
}

/** Writes point i, each coordinate jittered by its own width. */
export function writeJittered(
  out: Float32Array,
  i: number,
  x: number,
  y: number,
  z: number,
  width: number,
  random: RandomSource,
  widthY = width,
  widthZ = width,
): void {
  out[i * 3] = jitter(x, width, random);
  out[i * 3 + 1] = jitter(y, widthY, random);
  out[i * 3 + 2] = jitter(z, widthZ, random);
}

/** Point i at radius r in the direction (polar angle theta from +y, azimuth phi). */
export function writeSpherical(out: Float32Array, i: number, r: number, theta: number, phi: number): void {
  const ring = r * Math.sin(theta);
  out[i * 3] = ring * Math.cos(phi);
  out[i * 3 + 1] = r * Math.cos(theta);
  out[i * 3 + 2] = ring * Math.sin(phi);
}

/** A uniformly random direction as (polar angle, azimuth). */
export function randomDirection(random: RandomSource): { theta: number; phi: number } {
  return { phi: random() * TAU, theta: Math.acos(1 - 2 * random()) };
}

/** Points on a set of triangles: faces chosen uniformly (not by area), uniform within each face. */
export function sampleTriangles(
  faces: readonly Face[],
  n: number,
  scale: number,
  width: number,
  random: RandomSource,
): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const [A, B, C] = faces[Math.min(faces.length - 1, Math.floor(random() * faces.length))]!;
    let a = random();
    let b = random();
    if (a + b > 1) {
      a = 1 - a;
      b = 1 - b;
    }
    const c = 1 - a - b;
    writeJittered(
      out,
      i,
      (a * A[0] + b * B[0] + c * C[0]) * scale,
      (a * A[1] + b * B[1] + c * C[1]) * scale,
      (a * A[2] + b * B[2] + c * C[2]) * scale,
      width,
      random,
    );
  }
  return out;
}

/** Scales the points so that their largest absolute coordinate equals extent (all-zero sets stay). */
export function fitToExtent(points: Float32Array, extent: number): Float32Array {
  let largest = 0;
  for (const value of points) largest = Math.max(largest, Math.abs(value));
  if (largest > 0) {
    const factor = extent / largest;
    for (let k = 0; k < points.length; k++) points[k] = points[k]! * factor;
  }
  return points;
}

/**
 * Position along one axis of a k-wide lattice, from -0.5 to 0.5 of its span. A lattice of one
 * column has no spacing to divide by, so its points sit on the centre line.
 */
export function latticeFraction(index: number, k: number): number {
  return k > 1 ? index / (k - 1) - 0.5 : 0;
}
