// The memory graph's records: nodes with their place and motion, weighted edges, the kinds' colours
// and the constants the layout runs on.

export const nodeKinds = ["self", "profile", "person", "place", "topic", "org", "stat"] as const;
export type NodeKind = (typeof nodeKinds)[number];

export interface GraphNode {
  id: string;
  label: string;
  sublabel?: string;
  kind: NodeKind;
  x: number;
  y: number;
  vx: number;
  vy: number;
  r: number;
  /** Only the self node: the simulation never moves it. */
  fixed?: true;
}

export interface GraphEdge {
  a: string;
  b: string;
  /** 0 to 1. */
  strength: number;
}

export interface Graph {
  nodes: GraphNode[];
  edges: GraphEdge[];
}

export interface Point {
  x: number;
  y: number;
}

export const KIND_COLORS: Readonly<Record<NodeKind, string>> = {
  self: "#ffffff",
  profile: "#c4b5fd",
  person: "#fb923c",
  place: "#22d3ee",
  topic: "#34d399",
  org: "#a78bfa",
  stat: "#60a5fa",
};

export const GRAPH_LAYOUT = {
  repulsion: 2600,
  springLength: 170,
  springStiffness: 0.04,
  centrePull: 0.007,
  damping: 0.85,
  viewPadding: 28,
  fitFactor: 0.88,
  maxZoom: 1,
  viewEasing: 0.06,
} as const;
