// The faces of the solids the orb samples: the regular tetrahedron, octahedron and icosahedron, and the gem.
import type { Face, Vec3 } from "./shapePieces";

const GOLDEN = (1 + Math.sqrt(5)) / 2;

function distance(a: Vec3, b: Vec3): number {
  return Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/** A regular solid's faces are exactly the triples of vertices that are pairwise one edge apart. */
function facesOfRegularSolid(vertices: readonly Vec3[]): Face[] {
  let edge = Infinity;
  for (let i = 0; i < vertices.length; i++) {
    for (let j = i + 1; j < vertices.length; j++) {
      edge = Math.min(edge, distance(vertices[i]!, vertices[j]!));
    }
  }
  const isEdge = (a: Vec3, b: Vec3) => Math.abs(distance(a, b) - edge) < 1e-9;
  const faces: Face[] = [];
  vertices.forEach((a, i) => {
    vertices.forEach((b, j) => {
      if (j <= i || !isEdge(a, b)) return;
      vertices.forEach((c, k) => {
        if (k > j && isEdge(a, c) && isEdge(b, c)) faces.push([a, b, c]);
      });
    });
  });
  return faces;
}

function scaledTo(radius: number, v: Vec3): Vec3 {
  const factor = radius / Math.hypot(v[0], v[1], v[2]);
  return [v[0] * factor, v[1] * factor, v[2] * factor];
}

const signs = [1, -1] as const;

export const tetrahedronFaces = facesOfRegularSolid(
  (
    [
      [1, 1, 1],
      [1, -1, -1],
      [-1, 1, -1],
      [-1, -1, 1],
    ] as const
  ).map(([x, y, z]): Vec3 => [(x * 2) / Math.sqrt(3), (y * 2) / Math.sqrt(3), (z * 2) / Math.sqrt(3)]),
);

export const octahedronFaces = facesOfRegularSolid(
  signs.flatMap((s): Vec3[] => [
    [2 * s, 0, 0],
    [0, 2 * s, 0],
    [0, 0, 2 * s],
  ]),
);

export const icosahedronFaces = facesOfRegularSolid(
  signs.flatMap((s) =>
    signs.flatMap((t): Vec3[] => [
      scaledTo(2, [0, s, t * GOLDEN]),
      scaledTo(2, [s, t * GOLDEN, 0]),
      scaledTo(2, [s * GOLDEN, 0, t]),
    ]),
  ),
);

const gemApex: Vec3 = [0, 1.2, 0];
const gemTip: Vec3 = [0, -2.2, 0];
const gemGirdle: readonly Vec3[] = [
  [1.8, 0, 0],
  [-1.8, 0, 0],
  [0, 0, 1.8],
  [0, 0, -1.8],
];

export const diamondFaces: Face[] = gemGirdle.flatMap((corner, k): Face[] => {
  const next = gemGirdle[(k + 1) % gemGirdle.length]!;
  return [
    [gemApex, corner, next],
    [corner, gemTip, next],
  ];
});
