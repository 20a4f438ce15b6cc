// The memory graph's pure core: what gets mapped from the store, how the layout moves the nodes, and
// how the view fits them and finds the node under the pointer.
import { describe, expect, it } from "vitest";
import type { Entity, Relationship } from "../../memory";
import { buildGraph, isEmptyGraph, type GraphSources } from "./buildGraph";
import type { Graph, GraphNode } from "./graphModel";
import { step } from "./graphStep";
import { easeView, fitView, nodeAt, toGraph } from "./graphView";

const texts = { you: "You", conversations: (count: number) => `${count} conversations` };
const centre = { x: 500, y: 400 };

const entity = (id: string, type = "topic", confidence = 0.5): Entity => ({ id, type, name: `Name ${id}`, confidence, createdAt: 1 });
const relationship = (fromId: string, toId: string, weight: number, type = "knows"): Relationship => ({
  key: `${fromId}||${toId}||${type}`,
  fromId,
  toId,
  type,
  weight,
  updatedAt: 1,
});

function graphOf(sources: Partial<GraphSources>, random: () => number = () => 0.5): Graph {
  return buildGraph({ profile: {}, entities: [], relationships: [], turnCount: 0, persona: "", ...sources }, texts, centre, random);
}

const nodeIds = (graph: Graph) => graph.nodes.map((node) => node.id);
const node = (graph: Graph, id: string) => graph.nodes.find((candidate) => candidate.id === id);
const edge = (graph: Graph, a: string, b: string) => graph.edges.find((candidate) => candidate.a === a && candidate.b === b);

describe("building the graph", () => {
  it("maps a fresh store to the person alone, which counts as nothing mapped", () => {
    const graph = graphOf({});
    expect(graph.nodes).toEqual([{ id: "self", label: "You", kind: "self", r: 26, fixed: true, ...centre, vx: 0, vy: 0 }]);
    expect(graph.edges).toEqual([]);
    expect(isEmptyGraph(graph)).toBe(true);
  });

  it("shows the 20 entities with the most relationship weight, summed over both ends", () => {
    const entities = Array.from({ length: 30 }, (_, i) => entity(`e${i}`));
    // e0-e9 are only ever the target end, with the heaviest weights; counting one end would miss them.
    const relationships = [
      ...entities.slice(0, 10).map((target, i) => relationship("nobody", target.id, 100 + i)),
      ...entities.slice(10).map((source, i) => relationship(source.id, "nobody", 10 + i)),
    ];
    const shown = nodeIds(graphOf({ entities, relationships })).filter((id) => id.startsWith("entity:"));
    expect(shown).toHaveLength(20);
    expect(new Set(shown)).toEqual(new Set([...entities.slice(0, 10), ...entities.slice(20)].map((e) => `entity:${e.id}`)));
  });

  it.each([
    [1.4, undefined],
    [1.5, 0.18],
    [4, 0.48],
    [10, 0.6],
  ])("links two shown entities by a relationship of weight %d with strength %s", (weight, strength) => {
    const graph = graphOf({ entities: [entity("a"), entity("b")], relationships: [relationship("a", "b", weight)] });
    const strengthShown = edge(graph, "entity:a", "entity:b")?.strength;
    if (strength === undefined) expect(strengthShown).toBeUndefined();
    else expect(strengthShown).toBeCloseTo(strength);
  });

  it.each([
    ["PERSON", 0, 0.2, "person", 11, 0.5],
    ["City", 5, 0.5, "place", 15, 0.65],
    ["country", 2, 1, "place", 12.6, 0.9],
    ["Company", 20, 3, "org", 20, 0.9],
    ["brand", 1, 0, "org", 11.8, 0.4],
    ["hobby", 11.25, 0.5, "topic", 20, 0.65],
  ])("makes an entity of type %s and weight %d (confidence %d) a %s node of radius %d, linked to the person at %d", (type, weight, confidence, kind, r, strength) => {
    const graph = graphOf({ entities: [entity("x", type, confidence)], relationships: weight > 0 ? [relationship("x", "y", weight)] : [] });
    expect(node(graph, "entity:x")).toMatchObject({ kind, label: "Name x" });
    expect(node(graph, "entity:x")?.r).toBeCloseTo(r);
    expect(edge(graph, "self", "entity:x")?.strength).toBeCloseTo(strength);
  });

  it("puts the profile's name on the person and up to 12 other facts around them, in stored order", () => {
    const profile: Record<string, string> = { city: "Lisbon", name: "Ana", favourite_food_2: "A very long answer that goes on and on" };
    for (let i = 0; i < 15; i += 1) profile[`fact_${i}`] = `value ${i}`;
    const graph = graphOf({ profile });
    expect(node(graph, "self")?.label).toBe("Ana");
    const facts = graph.nodes.filter((candidate) => candidate.kind === "profile");
    expect(facts.map((fact) => fact.id)).toEqual(["profile:city", "profile:favourite_food_2", ...Array.from({ length: 10 }, (_, i) => `profile:fact_${i}`)]);
    expect(facts[1]).toMatchObject({ label: "A very long answer that goes o", sublabel: "favourite food", r: 15 });
    expect(edge(graph, "self", "profile:city")?.strength).toBe(0.9);
  });

  it.each([
    ["Calm. Likes tea.", null],
    ["  Shy  ! But kind.", null],
    ["Loves hiking! Also tea.", "Loves hiking"],
    ["No full stop at all", "No full stop at all"],
    ["Prefers short spoken answers in the morning before work.", "Prefers short spoken answers in the …"],
    ["", null],
  ])("turns the persona note %j into the node %j", (persona, label) => {
    expect(node(graphOf({ persona }), "stat:persona")?.label ?? null).toBe(label);
  });

  it("counts the turns read in a stat node and never holds more than 35 nodes", () => {
    const profile = Object.fromEntries(Array.from({ length: 20 }, (_, i) => [`fact_${i}`, `v${i}`]));
    const entities = Array.from({ length: 30 }, (_, i) => entity(`e${i}`));
    const relationships = entities.map((e, i) => relationship(e.id, entities[(i + 1) % 30]!.id, 2));
    const graph = graphOf({ profile, entities, relationships, turnCount: 100, persona: "Curious about everything." });
    expect(graph.nodes).toHaveLength(35);
    expect(node(graph, "stat:turns")).toMatchObject({ label: "100 conversations", kind: "stat", r: 13 });
    const ids = nodeIds(graph);
    expect(graph.edges.every((e) => ids.includes(e.a) && ids.includes(e.b))).toBe(true);
  });

  it.each([
    [0, "profile", 180],
    [0.9999, "profile", 240],
    [0, "entity", 250],
    [0.9999, "entity", 360],
    [0, "stat", 200],
    [0.9999, "stat", 280],
  ])("starts nodes within their ring (random %d, %s at %d from the centre)", (draw, kind, distance) => {
    const graph = graphOf({ profile: { city: "Lisbon" }, entities: [entity("a")], turnCount: 3 }, () => draw);
    const placed = graph.nodes.find((candidate) => candidate.id.startsWith(kind === "entity" ? "entity:" : `${kind}:`))!;
    expect(Math.hypot(placed.x - centre.x, placed.y - centre.y)).toBeCloseTo(distance, 0);
  });
});

const free = (id: string, x: number, y: number, r = 10): GraphNode => ({ id, label: id, kind: "topic", x, y, vx: 0, vy: 0, r });
const self = (x: number, y: number): GraphNode => ({ ...free("self", x, y, 26), kind: "self", fixed: true });
const isFinitePlace = (n: GraphNode) => [n.x, n.y, n.vx, n.vy].every(Number.isFinite);

describe("the layout step", () => {
  it("parts nodes that sit at one spot instead of leaving them stuck or NaN", () => {
    const graph: Graph = { nodes: [free("a", 300, 300), free("b", 300, 300), free("c", 300, 300)], edges: [] };
    step(graph, { x: 300, y: 300 });
    expect(graph.nodes.every(isFinitePlace)).toBe(true);
    const [a, b, c] = graph.nodes;
    expect(a!.x).toBeLessThan(b!.x);
    expect(b!.x).toBeLessThan(c!.x);
    for (let frame = 0; frame < 200; frame += 1) step(graph, { x: 300, y: 300 });
    expect(graph.nodes.every(isFinitePlace)).toBe(true);
    expect(Math.hypot(a!.x - c!.x, a!.y - c!.y)).toBeGreaterThan(20);
  });

  it("never moves the person, even with a node on top of them", () => {
    const graph: Graph = { nodes: [self(400, 400), free("a", 400, 400)], edges: [{ a: "self", b: "a", strength: 0.9 }] };
    for (let frame = 0; frame < 50; frame += 1) step(graph, { x: 100, y: 100 });
    expect(graph.nodes[0]).toMatchObject({ x: 400, y: 400, vx: 0, vy: 0 });
    expect(isFinitePlace(graph.nodes[1]!)).toBe(true);
    expect(graph.nodes[1]!.x).not.toBe(400);
  });

  it("pulls the ends of a stretched edge together and pushes a short one apart", () => {
    const distanceAfterStep = (gap: number, withEdge: boolean) => {
      const graph: Graph = { nodes: [free("a", 0, 0), free("b", gap, 0)], edges: withEdge ? [{ a: "a", b: "b", strength: 1 }] : [] };
      step(graph, { x: gap / 2, y: 0 });
      return graph.nodes[1]!.x - graph.nodes[0]!.x;
    };
    expect(distanceAfterStep(400, true)).toBeLessThan(distanceAfterStep(400, false));
    expect(distanceAfterStep(100, true)).toBeGreaterThan(distanceAfterStep(100, false));
  });
});

describe("the view", () => {
  it("never zooms in past full size, and centres a small graph", () => {
    const view = fitView([free("a", 90, 40), free("b", 110, 60)], { width: 1600, height: 1000 });
    expect(view).toEqual({ scale: 1, x: 700, y: 450 });
  });

  it("fits a wide graph with its padding inside the canvas", () => {
    const nodes = [free("a", -1000, 0, 20), free("b", 1000, 50, 20), self(0, 0)];
    const size = { width: 1200, height: 800 };
    const view = fitView(nodes, size);
    expect(view.scale).toBeCloseTo((1200 / (2000 + 2 * 48)) * 0.88);
    for (const n of nodes) {
      const screenX = n.x * view.scale + view.x;
      expect(screenX - (n.r + 28) * view.scale).toBeGreaterThan(0);
      expect(screenX + (n.r + 28) * view.scale).toBeLessThan(size.width);
    }
  });

  it("eases the shown view 6 % of the way each frame", () => {
    expect(easeView({ scale: 1, x: 0, y: 100 }, { scale: 0.5, x: 100, y: 0 })).toEqual({ scale: 0.97, x: 6, y: 94 });
  });

  it("finds the hovered node through the shown view, within its radius and 10 more", () => {
    const view = { scale: 0.5, x: 100, y: 50 };
    const nodes = [free("a", 200, 100, 10), free("b", 260, 100, 10)];
    // "a" is drawn at (200, 100) on the canvas: 100 + 200 × 0.5, 50 + 100 × 0.5.
    expect(nodeAt(nodes, toGraph(view, { x: 200, y: 100 }))?.id).toBe("a");
    expect(nodeAt(nodes, toGraph(view, { x: 209.5, y: 100 }))?.id).toBe("a");
    expect(nodeAt(nodes, toGraph(view, { x: 210.5, y: 100 }))).toBeNull();
    expect(nodeAt(nodes, toGraph(view, { x: 230, y: 100 }))?.id).toBe("b");
  });
});
