// The wheel's geometry: ring lengths by skill count, which skills are drawn and where their labels sit.
import { describe, expect, it } from "vitest";
import { SKILL_CATEGORIES } from "./skillTaxonomy";
import { arcPath, categorySegments, labelAnchor, segmentGap, skillSegments } from "./wheelGeometry";

const noSkills = new Set<string>();

describe("the inner ring", () => {
  const segments = categorySegments(SKILL_CATEGORIES);
  const reach = (name: string) => segments.find((segment) => segment.category.name === name)?.outerRadius;

  it("runs from 70.55 for the fewest skills to 105 for the most", () => {
    expect(reach("Entertainment & Recreation")).toBeCloseTo(70.55, 10);
    expect(reach("Social")).toBeCloseTo(105, 10);
    expect(Math.min(...segments.map((s) => s.outerRadius))).toBeCloseTo(70.55, 10);
  });

  it("gives each category an equal slot from the top, clockwise, with the gap between", () => {
    const span = (2 * Math.PI) / 20;
    expect(segments[0]!.startAngle).toBeCloseTo(-Math.PI / 2 + segmentGap / 2, 10);
    expect(segments[1]!.startAngle - segments[0]!.endAngle).toBeCloseTo(segmentGap, 10);
    for (const segment of segments) expect(segment.endAngle - segment.startAngle).toBeCloseTo(span - segmentGap, 10);
  });

  it("uses the middle length when every category is the same size", () => {
    const even = categorySegments(SKILL_CATEGORIES.slice(0, 2).map((c) => ({ ...c, children: ["A", "B"] })));
    expect(even.map((segment) => segment.outerRadius)).toEqual([52 + 53 * 0.35, 52 + 53 * 0.35]);
  });
});

describe("the outer ring", () => {
  it("draws all 287 entries without labels when no category is chosen", () => {
    const segments = skillSegments(SKILL_CATEGORIES, null, noSkills);
    expect(segments).toHaveLength(287);
    expect(segments.filter((segment) => segment.name === "Budgeting").map((s) => s.category.name)).toEqual([
      "Practical & Domestic",
      "Economic & Financial",
    ]);
    expect(segments.every((segment) => segment.label === null)).toBe(true);
  });

  it("labels Social's 22 skills once it is chosen", () => {
    const segments = skillSegments(SKILL_CATEGORIES, "Social", noSkills);
    expect(segments).toHaveLength(22);
    expect(segments.every((segment) => segment.label !== null)).toBe(true);
    // The right half reads outward from its start, the left half toward its end.
    const anchors = segments.map((segment) => segment.label?.anchor);
    expect(anchors).toEqual([...Array<string>(11).fill("start"), ...Array<string>(11).fill("end")]);
    const first = segments[0]!;
    const middle = -Math.PI / 2 + Math.PI / 22;
    expect(first.label!.x).toBeCloseTo(200 + 172 * Math.cos(middle), 10);
    expect(first.label!.y).toBeCloseTo(210 + 172 * Math.sin(middle), 10);
    expect([first.innerRadius, first.outerRadius]).toEqual([118, 158]);
  });

  it("raises owned skills, matched by lower-cased name, and draws a custom skill nowhere", () => {
    const owned = new Set(["strength", "networking", "bread baking"]);
    const segments = skillSegments(SKILL_CATEGORIES, null, owned);
    const raised = segments.filter((segment) => segment.isOwned);
    expect(raised.map((segment) => segment.name)).toEqual(["Strength", "Networking", "Networking"]);
    expect(raised.every((segment) => segment.innerRadius === 113 && segment.outerRadius === 163)).toBe(true);
    expect(segments.some((segment) => segment.name.toLowerCase() === "bread baking")).toBe(false);
  });

  it.each([
    [0, "start"],
    [Math.acos(0.081), "start"],
    [Math.acos(0.079), "middle"],
    [-Math.PI / 2, "middle"],
    [Math.acos(-0.079), "middle"],
    [Math.acos(-0.081), "end"],
    [Math.PI, "end"],
  ])("anchors a label at angle %f at its %s", (angle, anchor) => {
    expect(labelAnchor(angle)).toBe(anchor);
  });
});

describe("segment paths", () => {
  it("close a wedge at the centre and a ring segment along its inner arc", () => {
    const wedge = arcPath({ startAngle: 0, endAngle: Math.PI / 2, innerRadius: 0, outerRadius: 10 });
    expect(wedge).toBe("M 210 210 A 10 10 0 0 1 200 220 L 200 210 Z");
    const ring = arcPath({ startAngle: 0, endAngle: Math.PI / 2, innerRadius: 5, outerRadius: 10 });
    expect(ring).toBe("M 210 210 A 10 10 0 0 1 200 220 L 200 215 A 5 5 0 0 0 205 210 Z");
  });
});
