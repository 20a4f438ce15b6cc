// One frame of the force layout: every pair pushes apart, every edge springs towards its rest length,
// and free nodes drift to the centre and slow down. Moves the nodes in place.
import { GRAPH_LAYOUT, type Graph, type GraphNode, type Point } from "./graphModel";

interface Direction {
  ux: number;
  uy: number;
  distance: number;
}

// Nodes at one spot have no line between them; a fixed direction still parts them, where dividing by
// their zero offset would leave them stuck or turn every position into NaN. Closer than 1 counts as 1,
// so a near miss cannot fling a node across the window.
function directionFrom(a: GraphNode, b: GraphNode): Direction {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  const length = Math.hypot(dx, dy);
  if (length === 0) return { ux: 1, uy: 0, distance: 1 };
  return { ux: dx / length, uy: dy / length, distance: Math.max(length, 1) };
}

/** Pushes `a` back and `b` on along the direction a → b; a fixed node takes no push. */
function push(a: GraphNode, b: GraphNode, { ux, uy }: Direction, force: number): void {
  if (!a.fixed) {
    a.vx -= ux * force;
    a.vy -= uy * force;
  }
  if (!b.fixed) {
    b.vx += ux * force;
    b.vy += uy * force;
  }
}

export function step(graph: Graph, centre: Point): void {
  const { nodes, edges } = graph;
  for (let i = 0; i < nodes.length; i += 1) {
    for (let j = i + 1; j < nodes.length; j += 1) {
      const direction = directionFrom(nodes[i]!, nodes[j]!);
      push(nodes[i]!, nodes[j]!, direction, GRAPH_LAYOUT.repulsion / (direction.distance * direction.distance));
    }
  }
  const byId = new Map(nodes.map((node) => [node.id, node]));
  for (const edge of edges) {
    const a = byId.get(edge.a);
    const b = byId.get(edge.b);
    if (!a || !b) continue;
    const direction = directionFrom(a, b);
    // Longer than the rest length pulls the ends together (a negative push).
    const stretch = (direction.distance - GRAPH_LAYOUT.springLength) * GRAPH_LAYOUT.springStiffness * edge.strength;
    push(a, b, direction, -stretch);
  }
  for (const node of nodes) {
    if (node.fixed) {
      node.vx = 0;
      node.vy = 0;
      continue;
    }
    node.vx = (node.vx + (centre.x - node.x) * GRAPH_LAYOUT.centrePull) * GRAPH_LAYOUT.damping;
    node.vy = (node.vy + (centre.y - node.y) * GRAPH_LAYOUT.centrePull) * GRAPH_LAYOUT.damping;
    node.x += node.vx;
    node.y += node.vy;
  }
}
