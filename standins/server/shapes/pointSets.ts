// Point sets for the orb's named shapes: a few catalogue figures and a seeded form for any other name.
import { fnv1a } from "../hash";

export const kPointCount = 1500;

type Point = [number, number, number];
type Random = () => number;

// mulberry32: a tiny seeded generator, so one name always gives the same points.
function seeded(seed: number): Random {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function onCylinder(random: Random, radius: number, bottom: number, top: number): Point {
  const angle = random() * 2 * Math.PI;
  return [radius * Math.cos(angle), bottom + random() * (top - bottom), radius * Math.sin(angle)];
}

function onCone(random: Random, radius: number, bottom: number, top: number): Point {
  const angle = random() * 2 * Math.PI;
  // sqrt spreads the points evenly over the surface rather than bunching them at the tip.
  const along = Math.sqrt(random());
  const r = radius * along;
  return [r * Math.cos(angle), top - along * (top - bottom), r * Math.sin(angle)];
}

function onTriangle(random: Random, a: Point, b: Point, c: Point): Point {
  let u = random();
  let v = random();
  if (u + v > 1) {
    u = 1 - u;
    v = 1 - v;
  }
  const w = 1 - u - v;
  return [u * a[0] + v * b[0] + w * c[0], u * a[1] + v * b[1] + w * c[1], u * a[2] + v * b[2] + w * c[2]];
}

function onBox(random: Random, half: Point, centre: Point): Point {
  const axis = Math.floor(random() * 3);
  const point: Point = [0, 0, 0];
  for (let i = 0; i < 3; i += 1) {
    point[i] = centre[i]! + (i === axis ? (random() < 0.5 ? -1 : 1) : random() * 2 - 1) * half[i]!;
  }
  return point;
}

function sideways([x, y, z]: Point, offset: number): Point {
  return [x + offset, y, z];
}

type Figure = (random: Random) => Point;

// Each figure picks one of its parts per point, weighted by the share given.
function parts(...weighted: [number, Figure][]): Figure {
  const total = weighted.reduce((sum, [share]) => sum + share, 0);
  return (random) => {
    let pick = random() * total;
    for (const [share, figure] of weighted) {
      pick -= share;
      if (pick <= 0) return figure(random);
    }
    return weighted[weighted.length - 1]![1](random);
  };
}

const kCatalogue: Record<string, { label: string; figure: Figure }> = {
  rocket: {
    label: "Rocket",
    figure: parts(
      [6, (r) => onCylinder(r, 0.5, -1.6, 1.0)],
      [3, (r) => onCone(r, 0.5, 1.0, 2.2)],
      [1, (r) => onTriangle(r, [0.5, -1.6, 0], [1.2, -2.0, 0], [0.5, -0.6, 0])],
      [1, (r) => onTriangle(r, [-0.5, -1.6, 0], [-1.2, -2.0, 0], [-0.5, -0.6, 0])],
      [1, (r) => onTriangle(r, [0, -1.6, 0.5], [0, -2.0, 1.2], [0, -0.6, 0.5])],
    ),
  },
  tree: {
    label: "Tree",
    figure: parts(
      [2, (r) => onCylinder(r, 0.25, -2.0, -0.8)],
      [8, (r) => onCone(r, 1.4, -0.8, 2.0)],
    ),
  },
  mountain: {
    label: "Mountain",
    figure: parts(
      [3, (r) => onCone(r, 2.2, -1.5, 1.6)],
      [2, (r) => sideways(onCone(r, 1.1, -1.5, 0.6), 1.2)],
    ),
  },
  crown: {
    label: "Crown",
    figure: parts(
      [5, (r) => onCylinder(r, 1.5, -0.8, 0.1)],
      ...Array.from({ length: 5 }, (_, k): [number, Figure] => {
        const a = (k / 5) * 2 * Math.PI;
        const side = (offset: number): Point => [1.5 * Math.cos(a + offset), 0.1, 1.5 * Math.sin(a + offset)];
        const tip: Point = [1.5 * Math.cos(a), 1.4, 1.5 * Math.sin(a)];
        return [1, (r) => onTriangle(r, side(-0.35), side(0.35), tip)];
      }),
    ),
  },
  house: {
    label: "House",
    figure: parts(
      [6, (r) => onBox(r, [1.4, 1.0, 1.2], [0, -0.8, 0])],
      [2, (r) => onTriangle(r, [-1.6, 0.2, -1.3], [1.6, 0.2, -1.3], [0, 1.6, 0])],
      [2, (r) => onTriangle(r, [-1.6, 0.2, 1.3], [1.6, 0.2, 1.3], [0, 1.6, 0])],
    ),
  },
};

function flatten(points: Point[]): number[] {
  return points.flatMap((point) => point.map((v) => Math.round(v * 1000) / 1000));
}

export function catalogueEntries(): { name: string; label: string }[] {
  return Object.entries(kCatalogue).map(([name, { label }]) => ({ name, label }));
}

export function cataloguePositions(name: string): number[] | null {
  const entry = kCatalogue[name];
  if (!entry) return null;
  const random = seeded(fnv1a(name));
  return flatten(Array.from({ length: kPointCount }, () => entry.figure(random)));
}

// Any other name: a sphere rippled by lobes whose counts come from the name.
export function generatedPositions(name: string): number[] {
  const seed = fnv1a(name);
  const random = seeded(seed);
  const around = 2 + (seed % 5);
  const upDown = 1 + ((seed >>> 8) % 4);
  const phase = ((seed >>> 16) % 360) * (Math.PI / 180);
  return flatten(
    Array.from({ length: kPointCount }, (): Point => {
      const azimuth = random() * 2 * Math.PI;
      const polar = Math.acos(1 - 2 * random());
      const radius = 1.6 + 0.4 * Math.sin(around * azimuth + phase) * Math.cos(upDown * polar);
      return [
        radius * Math.sin(polar) * Math.cos(azimuth),
        radius * Math.cos(polar),
        radius * Math.sin(polar) * Math.sin(azimuth),
      ];
    }),
  );
}
