// The view onto the graph: a scale and a translation that fit every node into the canvas, eased
// towards each frame, and the way back from a pointer on the canvas to the node under it.
import { GRAPH_LAYOUT, type GraphNode, type Point } from "./graphModel";

export interface View {
  scale: number;
  x: number;
  y: number;
}

export interface Size {
  width: number;
  height: number;
}

export const identityView: View = { scale: 1, x: 0, y: 0 };

/** The view that centres the nodes' padded bounding box, at most at full size. */
export function fitView(nodes: readonly GraphNode[], size: Size): View {
  if (nodes.length === 0 || size.width <= 0 || size.height <= 0) return identityView;
  let left = Infinity;
  let top = Infinity;
  let right = -Infinity;
  let bottom = -Infinity;
  for (const node of nodes) {
    const margin = node.r + GRAPH_LAYOUT.viewPadding;
    left = Math.min(left, node.x - margin);
    top = Math.min(top, node.y - margin);
    right = Math.max(right, node.x + margin);
    bottom = Math.max(bottom, node.y + margin);
  }
  const scale = Math.min(
    (Math.min(size.width / (right - left), size.height / (bottom - top)) * GRAPH_LAYOUT.fitFactor),
    GRAPH_LAYOUT.maxZoom,
  );
  return {
    scale,
    x: size.width / 2 - scale * ((left + right) / 2),
    y: size.height / 2 - scale * ((top + bottom) / 2),
  };
}

/** Moves the shown view a fixed share of the way to the target. */
export function easeView(shown: View, target: View): View {
  const ease = (from: number, to: number) => from + (to - from) * GRAPH_LAYOUT.viewEasing;
  return { scale: ease(shown.scale, target.scale), x: ease(shown.x, target.x), y: ease(shown.y, target.y) };
}

/** A point on the canvas (CSS pixels) in the graph's own coordinates. */
export function toGraph(view: View, point: Point): Point {
  return { x: (point.x - view.x) / view.scale, y: (point.y - view.y) / view.scale };
}

/** The first node whose disc, widened by 10, holds the point (graph coordinates). */
export function nodeAt(nodes: readonly GraphNode[], point: Point): GraphNode | null {
  return nodes.find((node) => Math.hypot(node.x - point.x, node.y - point.y) <= node.r + 10) ?? null;
}
