// The words a reply may use for each of the orb's built-in shapes; every other name is a generated shape.

const synonymsOf: Readonly<Record<string, readonly string[]>> = {
  sphere: ["ball", "orb", "default", "reset", "normal", "plain"],
  cube: ["box", "square"],
  torus: ["donut", "doughnut"],
  ring: ["circle", "halo"],
  cylinder: ["tube"],
  cone: ["pyramid_cone"],
  tetrahedron: ["triangle"],
  octahedron: [],
  icosahedron: ["ico"],
  dna: ["double_helix"],
  helix: ["corkscrew"],
  spiral: [],
  shell: ["nautilus"],
  mobius: ["mobius_strip"],
  torus_knot: ["knot"],
  trefoil: [],
  pillow: ["cushion"],
  heart: ["love"],
  diamond: ["gem", "crystal"],
  star: ["spiky"],
  disc: ["disk"],
  plane: ["flat"],
  wave: ["ocean"],
  grid: ["lattice"],
  lemniscate: ["figure8", "infinity"],
  spring: ["coil"],
  hemisphere: ["dome"],
};

export const shapeSynonyms: ReadonlyMap<string, string> = new Map(
  Object.entries(synonymsOf).flatMap(([shape, words]) => [shape, ...words].map((word) => [word, shape] as const)),
);

/** The built-in shape a singular, lower-case name stands for, or undefined for a generated shape. */
export function builtInShape(name: string): string | undefined {
  return shapeSynonyms.get(name);
}
