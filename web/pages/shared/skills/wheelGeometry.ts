// Where the skill wheel draws things: the categories as wedges of an inner ring whose length follows
// their skill count, the skills as an outer ring, and the skill labels when few enough are shown.
import type { SkillCategory } from "./skillTaxonomy";

export const wheelViewBox = "-80 -20 560 470";
export const wheelCentre = { x: 200, y: 210 } as const;
export const centreDiscRadius = 22;
export const segmentGap = 0.018;

const innerBase = 52;
const innerReach = 105;
const skillRing = { inner: 118, outer: 158 } as const;
const ownedSkillRing = { inner: 113, outer: 163 } as const;
const labelRadius = 172;
const anchorThreshold = 0.08;
export const mostLabelledSkills = 22;

export interface Arc {
  startAngle: number;
  endAngle: number;
  innerRadius: number;
  outerRadius: number;
}

export interface CategorySegment extends Arc {
  category: SkillCategory;
}

export type LabelAnchor = "start" | "middle" | "end";

export interface SkillLabelPlace {
  x: number;
  y: number;
  anchor: LabelAnchor;
}

export interface SkillSegment extends Arc {
  name: string;
  category: SkillCategory;
  isOwned: boolean;
  label: SkillLabelPlace | null;
}

// Angles run clockwise from the top; each slot leaves half the gap on either side.
function slot(index: number, count: number): { startAngle: number; endAngle: number } {
  const span = (2 * Math.PI) / count;
  const start = -Math.PI / 2 + index * span;
  return { startAngle: start + segmentGap / 2, endAngle: start + span - segmentGap / 2 };
}

export function pointAt(radius: number, angle: number): { x: number; y: number } {
  return { x: wheelCentre.x + radius * Math.cos(angle), y: wheelCentre.y + radius * Math.sin(angle) };
}

export function categorySegments(categories: readonly SkillCategory[]): CategorySegment[] {
  const counts = categories.map((category) => category.children.length);
  const fewest = Math.min(...counts);
  const spread = Math.max(...counts) - fewest || 1;
  return categories.map((category, index) => {
    const share = (category.children.length - fewest) / spread;
    return {
      ...slot(index, categories.length),
      innerRadius: 0,
      outerRadius: innerBase + (innerReach - innerBase) * (0.35 + 0.65 * share),
      category,
    };
  });
}

export function labelAnchor(angle: number): LabelAnchor {
  const cosine = Math.cos(angle);
  if (cosine > anchorThreshold) return "start";
  if (cosine < -anchorThreshold) return "end";
  return "middle";
}

/**
 * Every entry of the taxonomy (a skill in two categories twice), or only the selected category's.
 * `owned` holds lower-cased names; a name outside the taxonomy matches no segment.
 */
export function skillSegments(
  categories: readonly SkillCategory[],
  selectedCategory: string | null,
  owned: ReadonlySet<string>,
): SkillSegment[] {
  const shown = categories
    .filter((category) => selectedCategory === null || category.name === selectedCategory)
    .flatMap((category) => category.children.map((name) => ({ name, category })));
  const isLabelled = shown.length <= mostLabelledSkills;
  return shown.map(({ name, category }, index) => {
    const angles = slot(index, shown.length);
    const isOwned = owned.has(name.toLowerCase());
    const ring = isOwned ? ownedSkillRing : skillRing;
    const middle = (angles.startAngle + angles.endAngle) / 2;
    const label = isLabelled ? { ...pointAt(labelRadius, middle), anchor: labelAnchor(middle) } : null;
    return { ...angles, innerRadius: ring.inner, outerRadius: ring.outer, name, category, isOwned, label };
  });
}

/** The SVG path of a ring segment, or of a wedge from the centre when the inner radius is 0. */
export function arcPath({ startAngle, endAngle, innerRadius, outerRadius }: Arc): string {
  const largeArc = endAngle - startAngle > Math.PI ? 1 : 0;
  const outerStart = pointAt(outerRadius, startAngle);
  const outerEnd = pointAt(outerRadius, endAngle);
  const outer = `M ${outerStart.x} ${outerStart.y} A ${outerRadius} ${outerRadius} 0 ${largeArc} 1 ${outerEnd.x} ${outerEnd.y}`;
  if (innerRadius <= 0) return `${outer} L ${wheelCentre.x} ${wheelCentre.y} Z`;
  const innerEnd = pointAt(innerRadius, endAngle);
  const innerStart = pointAt(innerRadius, startAngle);
  return `${outer} L ${innerEnd.x} ${innerEnd.y} A ${innerRadius} ${innerRadius} 0 ${largeArc} 0 ${innerStart.x} ${innerStart.y} Z`;
}
