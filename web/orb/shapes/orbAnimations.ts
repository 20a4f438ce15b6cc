// The named animations: each rewrites every home position in place for the time t, allocating nothing.
import { ownEntry } from "../ownEntry";
import { TAU, latticeFraction, writeSpherical } from "./shapePieces";

export type OrbAnimation = (t: number, homes: Float32Array, n: number) => void;

const GOLDEN = (1 + Math.sqrt(5)) / 2;

function writeAround(homes: Float32Array, i: number, radius: number, y: number, angle: number) {
  homes[i * 3] = radius * Math.cos(angle);
  homes[i * 3 + 1] = y;
  homes[i * 3 + 2] = radius * Math.sin(angle);
}

function tornado(t: number, homes: Float32Array, n: number): void {
  for (let i = 0; i < n; i++) {
    const f = i / n;
    const radius = 0.04 + 1.9 * f * f;
    const omega = Math.min(3.5 / (radius + 0.08), 9);
    writeAround(homes, i, radius, -1.75 + 3.5 * f, 0.38 * omega * t + f * TAU * 14);
  }
}

function tornadoSphere(t: number, homes: Float32Array, n: number): void {
  const shellCount = Math.floor(0.28 * n);
  for (let i = 0; i < shellCount; i++) {
    const f = i / shellCount;
    const polar = Math.acos(Math.min(1, Math.max(-1, 1 - 2 * f)));
    writeSpherical(homes, i, 2 + 0.06 * Math.sin(137.5 * f + 0.3 * t), polar, f * TAU * 17);
  }
  const funnelCount = n - shellCount;
  for (let j = 0; j < funnelCount; j++) {
    const f = j / funnelCount;
    const radius = 0.04 + 1.45 * f * f;
    const omega = Math.min(3.2 / (radius + 0.08), 8);
    writeAround(homes, shellCount + j, radius, -1.55 + 3.1 * f, 0.42 * omega * t + f * TAU * 12);
  }
}

function vortex(t: number, homes: Float32Array, n: number): void {
  for (let i = 0; i < n; i++) {
    const f = i / n;
    const radius = 0.08 + 1.95 * f;
    const angle = ((i % 3) / 3) * TAU + f * TAU * 5 + (t * 1.1) / (radius + 0.12);
    const y = 0.18 * Math.sin(2.5 * radius - 0.8 * t) * Math.max(0, 1 - f);
    writeAround(homes, i, radius, y, angle);
  }
}

function orbit(t: number, homes: Float32Array, n: number): void {
  // Fewer than six particles would leave rings of zero members to divide by.
  const perRing = Math.max(1, Math.floor(n / 6));
  for (let i = 0; i < n; i++) {
    const ringIndex = Math.min(Math.floor(i / perRing), 5);
    const phase = (i % perRing) / perRing;
    const radius = 0.45 + 0.32 * ringIndex;
    const tilt = (ringIndex / 5 - 0.5) * 0.85 * Math.PI;
    const angle = TAU * phase + (0.28 + 0.18 * (6 - ringIndex)) * t;
    homes[i * 3] = radius * Math.cos(angle);
    homes[i * 3 + 1] = radius * Math.sin(angle) * Math.cos(tilt);
    homes[i * 3 + 2] = radius * Math.sin(angle) * Math.sin(tilt);
  }
}

function waveDance(t: number, homes: Float32Array, n: number): void {
  const k = Math.ceil(Math.sqrt(n));
  for (let i = 0; i < n; i++) {
    const x = latticeFraction(i % k, k) * 4;
    const z = latticeFraction(Math.floor(i / k), k) * 4;
    homes[i * 3] = x;
    homes[i * 3 + 1] =
      1.1 * Math.sin(1.6 * x + 2.2 * t) * Math.cos(1.4 * z + 1.7 * t) + 0.35 * Math.sin(0.9 * x - 1.3 * t);
    homes[i * 3 + 2] = z;
  }
}

function pulse(t: number, homes: Float32Array, n: number): void {
  const beat = 0.5 + 0.5 * Math.sin(0.9 * t);
  const radius = 2 * (1.35 + 0.12 * beat * beat);
  for (let i = 0; i < n; i++) {
    writeSpherical(homes, i, radius, Math.acos(1 - (2 * i) / n), (TAU * i) / GOLDEN);
  }
}

function spiral(t: number, homes: Float32Array, n: number): void {
  for (let i = 0; i < n; i++) {
    const f = (i / n + 0.12 * t) % 1;
    writeAround(homes, i, 0.3 + 1.6 * Math.sin(Math.PI * f), -2 + 4 * f, TAU * 6 * f + 1.2 * t);
  }
}

function fluid(t: number, homes: Float32Array, n: number): void {
  for (let i = 0; i < n; i++) {
    const f = i / n;
    const push = 0.55 * Math.sin(13.7 * f + 0.9 * t) + 0.35 * Math.cos(7.3 * f + 0.6 * t);
    writeSpherical(homes, i, 1.8 + push, Math.acos(1 - 2 * f), TAU * 17 * f);
  }
}

export const orbAnimations: Readonly<Record<string, OrbAnimation>> = {
  tornado,
  tornado_sphere: tornadoSphere,
  vortex,
  orbit,
  wave: waveDance,
  wave_dance: waveDance,
  pulse,
  spiral,
  fluid,
};

export const ANIMATION_NAMES: ReadonlySet<string> = new Set(Object.keys(orbAnimations));

/** The named animation, or none for a name the table lacks (own entries only). */
export function findAnimation(name: string | undefined): OrbAnimation | undefined {
  return ownEntry(orbAnimations, name);
}
