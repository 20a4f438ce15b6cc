// The named shapes the orb can become: each turns a particle count into a flat x, y, z point set.
import { diamondFaces, icosahedronFaces, octahedronFaces, tetrahedronFaces } from "./polyhedra";
import { ownEntry } from "../ownEntry";
import { defaultRandom, type RandomSource } from "../randomSource";
import {
  TAU,
  fitToExtent,
  jitter,
  latticeFraction,
  randomDirection,
  sampleTriangles,
  writeJittered,
  writeSpherical,
} from "./shapePieces";

export type ShapeGenerator = (n: number, random?: RandomSource) => Float32Array;

function sphere(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const { theta, phi } = randomDirection(random);
    writeSpherical(out, i, jitter(2, 0.08, random), theta, phi);
  }
  return out;
}

function hemisphere(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const phi = random() * TAU;
    const theta = Math.acos(random());
    writeSpherical(out, i, jitter(2, 0.08, random), theta, phi);
  }
  return out;
}

function cube(n: number, random = defaultRandom): Float32Array {
  const half = 1.8;
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const face = Math.min(5, Math.floor(random() * 6));
    const axis = face >> 1;
    const corner = [(random() * 2 - 1) * half, (random() * 2 - 1) * half, (random() * 2 - 1) * half];
    corner[axis] = face % 2 === 0 ? half : -half;
    writeJittered(out, i, corner[0]!, corner[1]!, corner[2]!, 0.06, random);
  }
  return out;
}

function torus(n: number, random = defaultRandom): Float32Array {
  const R = 1.6;
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const tube = jitter(0.55, 0.06, random);
    const alpha = random() * TAU;
    const beta = random() * TAU;
    const reach = R + tube * Math.cos(beta);
    out[i * 3] = reach * Math.cos(alpha);
    out[i * 3 + 1] = reach * Math.sin(alpha);
    out[i * 3 + 2] = tube * Math.sin(beta);
  }
  return out;
}

function ring(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const radius = jitter(2.1, 0.28, random);
    const alpha = random() * TAU;
    out[i * 3] = radius * Math.cos(alpha);
    out[i * 3 + 1] = radius * Math.sin(alpha);
    out[i * 3 + 2] = jitter(0, 0.14, random);
  }
  return out;
}

function cylinder(n: number, random = defaultRandom): Float32Array {
  const R = 1.7;
  const capCount = Math.floor(0.15 * n);
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const alpha = random() * TAU;
    const isCap = i < 2 * capCount;
    const radius = isCap ? Math.sqrt(random()) * R : R;
    const y = isCap ? (i < capCount ? 1.8 : -1.8) : (random() * 2 - 1) * 1.8;
    writeJittered(out, i, radius * Math.cos(alpha), y, radius * Math.sin(alpha), 0.05, random);
  }
  return out;
}

function cone(n: number, random = defaultRandom): Float32Array {
  const baseCount = Math.floor(0.2 * n);
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const alpha = random() * TAU;
    let radius: number;
    let y: number;
    if (i < baseCount) {
      radius = Math.sqrt(random()) * 1.9;
      y = -1.9;
    } else {
      const g = random();
      radius = 1.9 * (1 - g);
      y = -1.9 + 3.8 * g;
    }
    writeJittered(out, i, radius * Math.cos(alpha), y, radius * Math.sin(alpha), 0.04, random);
  }
  return out;
}

function dna(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const s = (i / n) * 10 * Math.PI - 5 * Math.PI;
    const angle = s + (i % 2) * Math.PI;
    writeJittered(out, i, 1.2 * Math.cos(angle), 0.35 * s, 1.2 * Math.sin(angle), 0.1, random);
  }
  return out;
}

/** A vertical helix of radius R rising rise per turn over turns turns, centred on the origin. */
function helixOf(R: number, rise: number, turns: number): ShapeGenerator {
  return (n, random = defaultRandom) => {
    const out = new Float32Array(n * 3);
    for (let i = 0; i < n; i++) {
      const a = (i / n) * TAU * turns;
      const y = (a / TAU) * rise - (turns * rise) / 2;
      writeJittered(out, i, R * Math.cos(a), y, R * Math.sin(a), 0.07, random);
    }
    return out;
  };
}

function shell(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const a = (i / n) * 6 * Math.PI;
    const beta = random() * TAU;
    const radius = 0.28 * Math.exp(0.18 * a) + 0.18 * Math.cos(beta);
    writeJittered(out, i, radius * Math.cos(a), radius * Math.sin(a), 0.18 * Math.sin(beta), 0.05, random);
  }
  return fitToExtent(out, 1.8);
}

function mobius(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const alpha = random() * TAU;
    const w = jitter(0, 0.8, random);
    const reach = 2 + w * Math.cos(alpha / 2);
    writeJittered(
      out,
      i,
      reach * Math.cos(alpha),
      w * Math.sin(alpha / 2),
      reach * Math.sin(alpha),
      0.04,
      random,
    );
  }
  return fitToExtent(out, 1.9);
}

function torusKnot(n: number, random = defaultRandom): Float32Array {
  const R = 1.6;
  const r = 0.5;
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const g = (i / n) * TAU;
    const reach = R + r * Math.cos(3 * g);
    writeJittered(
      out,
      i,
      reach * Math.cos(2 * g),
      reach * Math.sin(2 * g),
      r * Math.sin(3 * g),
      0.05,
      random,
    );
  }
  return fitToExtent(out, 1.9);
}

/** sgn(v)·|v|^0.25 with the sign of 0 taken as +1. */
function signedRoot(v: number): number {
  return (v < 0 ? -1 : 1) * Math.abs(v) ** 0.25;
}

function pillow(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const lat = (random() - 0.5) * Math.PI;
    const lon = (random() * 2 - 1) * Math.PI;
    const cosLat = signedRoot(Math.cos(lat));
    writeJittered(
      out,
      i,
      2 * cosLat * signedRoot(Math.cos(lon)),
      2 * cosLat * signedRoot(Math.sin(lon)),
      2 * signedRoot(Math.sin(lat)),
      0.05,
      random,
    );
  }
  return out;
}

function heart(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const s = random() * TAU;
    const x = (16 * Math.sin(s) ** 3) / 9.5;
    const y = (13 * Math.cos(s) - 5 * Math.cos(2 * s) - 2 * Math.cos(3 * s) - Math.cos(4 * s)) / 9.5 - 0.2;
    writeJittered(out, i, x, y, jitter(0, 0.7, random), 0.08, random, 0.08, 0.06);
  }
  return out;
}

function star(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const { theta, phi } = randomDirection(random);
    const radius = jitter(1.8 * (0.6 + 0.8 * Math.abs(Math.cos(5 * theta))), 0.1, random);
    writeSpherical(out, i, radius, theta, phi);
  }
  return out;
}

function disc(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const alpha = random() * TAU;
    const radius = Math.sqrt(random()) * 2;
    writeJittered(out, i, radius * Math.cos(alpha), 0, radius * Math.sin(alpha), 0.05, random, 0.15);
  }
  return out;
}

function plane(n: number, random = defaultRandom): Float32Array {
  const k = Math.round(Math.sqrt(n));
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const x = latticeFraction(i % k, k) * 3.6;
    const z = latticeFraction(Math.floor(i / k), k) * 3.6;
    writeJittered(out, i, x, 0, z, 0.03, random);
  }
  return out;
}

function wave(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const x = (random() * 2 - 1) * 2.1;
    const z = (random() * 2 - 1) * 2.1;
    writeJittered(out, i, x, 0.9 * Math.sin(1.5 * x) * Math.cos(1.5 * z), z, 0.05, random);
  }
  return out;
}

function grid(n: number, random = defaultRandom): Float32Array {
  const k = Math.round(Math.cbrt(n));
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    writeJittered(
      out,
      i,
      latticeFraction(i % k, k) * 3.4,
      latticeFraction(Math.floor(i / k) % k, k) * 3.4,
      latticeFraction(Math.floor(i / (k * k)) % k, k) * 3.4,
      0.04,
      random,
    );
  }
  return out;
}

function lemniscate(n: number, random = defaultRandom): Float32Array {
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const s = random() * TAU;
    const q = Math.sin(s) ** 2;
    const d = 1 + q * q;
    const x = (2.2 * Math.cos(s)) / d;
    const y = (2.2 * Math.sin(s) * Math.cos(s)) / d;
    writeJittered(out, i, x, y, jitter(0, 0.5, random), 0.06, random);
  }
  return out;
}

function spring(n: number, random = defaultRandom): Float32Array {
  const turns = 5;
  const out = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    const a = (i / n) * TAU * turns;
    const beta = random() * TAU;
    const wire = 0.35 * Math.cos(beta);
    writeJittered(
      out,
      i,
      1.4 * Math.cos(a) + wire * Math.cos(a),
      (a / (TAU * turns)) * 3 - 1.5 + 0.35 * Math.sin(beta),
      1.4 * Math.sin(a) + wire * Math.sin(a),
      0.04,
      random,
    );
  }
  return out;
}

function onTriangles(faces: Parameters<typeof sampleTriangles>[0], width: number): ShapeGenerator {
  return (n, random = defaultRandom) => sampleTriangles(faces, n, 1, width, random);
}

const tetrahedron = onTriangles(tetrahedronFaces, 0.06);
const octahedron = onTriangles(octahedronFaces, 0.06);
const icosahedron = onTriangles(icosahedronFaces, 0.06);
const diamond = onTriangles(diamondFaces, 0.05);
const helix = helixOf(1.4, 0.55, 5);
const spiral = helixOf(1.2, 0.48, 6);

export const shapeGenerators: Readonly<Record<string, ShapeGenerator>> = {
  sphere,
  hemisphere,
  cube,
  box: cube,
  torus,
  donut: torus,
  ring,
  halo: ring,
  cylinder,
  cone,
  tetrahedron,
  triangle: tetrahedron,
  octahedron,
  icosahedron,
  ico: icosahedron,
  dna,
  helix,
  spiral,
  shell,
  nautilus: shell,
  mobius,
  torus_knot: torusKnot,
  knot: torusKnot,
  trefoil: torusKnot,
  pillow,
  cushion: pillow,
  heart,
  diamond,
  gem: diamond,
  star,
  disc,
  disk: disc,
  plane,
  wave,
  grid,
  lattice: grid,
  lemniscate,
  figure8: lemniscate,
  spring,
  coil: spring,
};

/** The named shape, or none for a name the table lacks. */
export function findShape(name: string | undefined): ShapeGenerator | undefined {
  return ownEntry(shapeGenerators, name);
}

/** The points of the named shape; a name the table lacks gives the sphere. */
export function generateShape(
  name: string | undefined,
  n: number,
  random: RandomSource = defaultRandom,
): Float32Array {
  return (findShape(name) ?? sphere)(n, random);
}
