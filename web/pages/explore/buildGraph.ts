// The memory graph from what the device remembers: the person at the centre, their profile facts, the
// most connected entities, and a node each for the conversations and the persona note.
import type { Entity, Profile, Relationship } from "../../memory";
import type { Graph, GraphEdge, GraphNode, NodeKind, Point } from "./graphModel";

export interface GraphSources {
  profile: Profile;
  entities: readonly Entity[];
  relationships: readonly Relationship[];
  /** How many of the newest turns were read (100 at most). */
  turnCount: number;
  persona: string;
}

export interface GraphTexts {
  /** The self node's label when the profile holds no name. */
  you: string;
  conversations: (count: number) => string;
}

const kMaxProfileFacts = 12;
const kMaxEntities = 20;
const kMinEdgeWeight = 1.5;

const placeTypes = new Set(["place", "location", "city", "country"]);
const orgTypes = new Set(["organization", "company", "brand"]);

export function entityKind(type: string): NodeKind {
  const lower = type.toLowerCase();
  if (lower === "person") return "person";
  if (placeTypes.has(lower)) return "place";
  if (orgTypes.has(lower)) return "org";
  return "topic";
}

const finite = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);

/** "favourite_food_2" reads "favourite food". */
export function factSublabel(key: string): string {
  return key.replace(/_\d+$/, "").replace(/_/g, " ");
}

/** The note's first sentence when it says something (over 4 characters), cut to fit a node. */
export function personaSentence(note: string): string | null {
  const end = note.search(/[.!]/);
  const sentence = (end === -1 ? note : note.slice(0, end)).trim();
  if (sentence.length <= 4) return null;
  return sentence.length > 38 ? `${sentence.slice(0, 36)}…` : sentence;
}

/** Each entity's weight: the relationships that touch it, at either end, summed. */
export function entityWeights(relationships: readonly Relationship[]): Map<string, number> {
  const weights = new Map<string, number>();
  const add = (id: string, weight: number) => weights.set(id, (weights.get(id) ?? 0) + weight);
  for (const relationship of relationships) {
    const weight = finite(relationship.weight);
    add(relationship.fromId, weight);
    if (relationship.toId !== relationship.fromId) add(relationship.toId, weight);
  }
  return weights;
}

export function buildGraph(
  sources: GraphSources,
  texts: GraphTexts,
  centre: Point,
  random: () => number = Math.random,
): Graph {
  const nodes: GraphNode[] = [];
  const edges: GraphEdge[] = [];
  const ids = new Set<string>();

  const place = (min: number, max: number): Point => {
    const angle = random() * 2 * Math.PI;
    const distance = min + random() * (max - min);
    return { x: centre.x + Math.cos(angle) * distance, y: centre.y + Math.sin(angle) * distance };
  };
  const addNode = (node: Omit<GraphNode, "x" | "y" | "vx" | "vy">, at: Point) => {
    if (ids.has(node.id)) return;
    ids.add(node.id);
    nodes.push({ ...node, ...at, vx: 0, vy: 0 });
  };
  const addEdge = (a: string, b: string, strength: number) => {
    if (a !== b && ids.has(a) && ids.has(b)) edges.push({ a, b, strength });
  };

  const { profile } = sources;
  const name = typeof profile.name === "string" ? profile.name.trim() : "";
  addNode({ id: "self", label: name || texts.you, kind: "self", r: 26, fixed: true }, centre);

  const facts = Object.entries(profile)
    .filter(([key, value]) => key !== "name" && typeof value === "string" && value.trim() !== "")
    .slice(0, kMaxProfileFacts);
  for (const [key, value] of facts) {
    const id = `profile:${key}`;
    addNode({ id, label: value.slice(0, 30), sublabel: factSublabel(key), kind: "profile", r: 15 }, place(180, 240));
    addEdge("self", id, 0.9);
  }

  const weights = entityWeights(sources.relationships);
  const weightOf = (entity: Entity) => weights.get(entity.id) ?? 0;
  // Sorting is stable, so entities of equal weight keep their stored order.
  const shown = [...sources.entities].sort((a, b) => weightOf(b) - weightOf(a)).slice(0, kMaxEntities);
  const nodeIdOf = (entityId: string) => `entity:${entityId}`;
  for (const entity of shown) {
    const id = nodeIdOf(entity.id);
    const weight = weightOf(entity);
    addNode(
      { id, label: String(entity.name), kind: entityKind(String(entity.type)), r: 11 + Math.min(weight * 0.8, 9) },
      place(250, 360),
    );
    addEdge("self", id, 0.4 + Math.min(finite(entity.confidence) * 0.5, 0.5));
  }
  for (const relationship of sources.relationships) {
    const weight = finite(relationship.weight);
    if (weight >= kMinEdgeWeight) addEdge(nodeIdOf(relationship.fromId), nodeIdOf(relationship.toId), Math.min(weight * 0.12, 0.6));
  }

  if (sources.turnCount > 0) {
    addNode({ id: "stat:turns", label: texts.conversations(sources.turnCount), kind: "stat", r: 13 }, place(200, 280));
    addEdge("self", "stat:turns", 0.5);
  }
  const sentence = personaSentence(sources.persona);
  if (sentence !== null) {
    addNode({ id: "stat:persona", label: sentence, kind: "stat", r: 12 }, place(200, 280));
    addEdge("self", "stat:persona", 0.5);
  }
  return { nodes, edges };
}

/** Only the person, or nothing: there is no map to show yet. */
export function isEmptyGraph(graph: Graph): boolean {
  return graph.nodes.length <= 1;
}
