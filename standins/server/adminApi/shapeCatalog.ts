// "/admin/shapes/catalog": the orb's catalogue shapes and the names users asked for that are not in
// it yet, each with three flat projections of its points as small SVG images.
import { catalogueEntries, cataloguePositions, generatedPositions, kPointCount } from "../shapes/pointSets";

type Axis = 0 | 1 | 2;

const kSize = 80;
// Every sixth point keeps a preview readable and small; the figure's outline survives.
const kStride = 6;
const kExtent = 2.2;

// Names people asked the orb for, shaped on the fly by the generator, waiting to join the catalogue.
const kUserShapes = [
  { name: "lighthouse", display_name: "Lighthouse", request_count: 7 },
  { name: "octopus", display_name: null, request_count: 3 },
];

function projection(positions: readonly number[], across: Axis, up: Axis): string {
  const dots: string[] = [];
  for (let index = 0; index + 2 < positions.length; index += 3 * kStride) {
    const x = ((positions[index + across]! + kExtent) / (2 * kExtent)) * kSize;
    // SVG's y grows downwards; the orb's grows upwards.
    const y = ((kExtent - positions[index + up]!) / (2 * kExtent)) * kSize;
    dots.push(`<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="0.9"/>`);
  }
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${kSize} ${kSize}" width="${kSize}" height="${kSize}"><rect width="${kSize}" height="${kSize}" fill="#09090b"/><g fill="#a5b4fc">${dots.join("")}</g></svg>`;
}

function previews(positions: readonly number[]) {
  return { svg_front: projection(positions, 0, 1), svg_side: projection(positions, 2, 1), svg_top: projection(positions, 0, 2) };
}

function requestsOf(name: string): number {
  return [...name].reduce((sum, letter) => sum + letter.charCodeAt(0), 0) % 40;
}

export function shapeCatalog() {
  const globals = catalogueEntries().map(({ name, label }) => ({
    name,
    display_name: label,
    category: "catalog",
    count: kPointCount,
    request_count: requestsOf(name),
    source: "curated",
    ...previews(cataloguePositions(name) ?? []),
  }));
  const userOnly = kUserShapes.map((shape) => ({
    ...shape,
    category: "user",
    count: kPointCount,
    source: "generated",
    ...previews(generatedPositions(shape.name)),
  }));
  return { globals, user_only: userOnly };
}
