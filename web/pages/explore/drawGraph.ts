// Paints one frame of the graph on a 2D canvas: faint edges, glowing discs, the pulsing person at the
// centre, and the hovered node's ring, bright edges and sublabel. Sizes are divided by the view's
// scale, so lines and texts keep their size on screen however far the view zooms out.
import { KIND_COLORS, type Graph, type GraphNode } from "./graphModel";
import type { Size, View } from "./graphView";

export interface Frame {
  graph: Graph;
  view: View;
  size: Size;
  pixelRatio: number;
  hoveredId: string | null;
  /** Since the page began drawing. */
  seconds: number;
}

const fontFamily = "ui-sans-serif, system-ui, sans-serif";

function shortLabel(label: string): string {
  return label.length > 22 ? `${label.slice(0, 20)}…` : label;
}

function radiusOf(node: GraphNode, seconds: number): number {
  return node.kind === "self" ? node.r * (1 + 0.05 * Math.sin(1.9 * seconds)) : node.r;
}

function nodeOpacity(node: GraphNode, isHovered: boolean): number {
  if (isHovered) return 0.92;
  return node.kind === "self" ? 0.9 : 0.65;
}

function drawEdges(context: CanvasRenderingContext2D, { graph, view, hoveredId }: Frame): void {
  const byId = new Map(graph.nodes.map((node) => [node.id, node]));
  for (const edge of graph.edges) {
    const a = byId.get(edge.a);
    const b = byId.get(edge.b);
    if (!a || !b) continue;
    const touchesHovered = hoveredId !== null && (edge.a === hoveredId || edge.b === hoveredId);
    context.strokeStyle = `rgba(255, 255, 255, ${(touchesHovered ? 0.2 : 0.05) * edge.strength})`;
    context.lineWidth = (touchesHovered ? 1.2 : 0.5) / view.scale;
    context.beginPath();
    context.moveTo(a.x, a.y);
    context.lineTo(b.x, b.y);
    context.stroke();
  }
}

function drawNode(context: CanvasRenderingContext2D, node: GraphNode, frame: Frame): void {
  const { view, hoveredId, seconds } = frame;
  const isHovered = node.id === hoveredId;
  const color = KIND_COLORS[node.kind];
  const radius = radiusOf(node, seconds);

  context.save();
  context.globalAlpha = nodeOpacity(node, isHovered);
  context.shadowColor = color;
  context.shadowBlur = (isHovered ? 32 : 20) / view.scale;
  context.fillStyle = color;
  context.beginPath();
  context.arc(node.x, node.y, radius, 0, 2 * Math.PI);
  context.fill();
  context.restore();

  if (isHovered) {
    context.save();
    context.globalAlpha = 0.2;
    context.strokeStyle = color;
    context.lineWidth = 1 / view.scale;
    context.beginPath();
    context.arc(node.x, node.y, radius + 8, 0, 2 * Math.PI);
    context.stroke();
    context.restore();
  }

  const isSelf = node.kind === "self";
  context.textAlign = "center";
  context.textBaseline = "top";
  context.font = `${isSelf ? 500 : 400} ${Math.round((isSelf ? 12 : 10) / view.scale)}px ${fontFamily}`;
  context.fillStyle = isHovered ? "#ffffff" : "rgba(255, 255, 255, 0.6)";
  context.fillText(shortLabel(node.label), node.x, node.y + radius + 5 / view.scale);
  if (isHovered && node.sublabel) {
    context.font = `400 ${Math.round(9 / view.scale)}px ${fontFamily}`;
    context.fillStyle = "rgba(255, 255, 255, 0.35)";
    context.fillText(node.sublabel, node.x, node.y + radius + 18 / view.scale);
  }
}

export function drawGraph(context: CanvasRenderingContext2D, frame: Frame): void {
  const { view, size, pixelRatio } = frame;
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.clearRect(0, 0, size.width * pixelRatio, size.height * pixelRatio);
  context.setTransform(pixelRatio * view.scale, 0, 0, pixelRatio * view.scale, pixelRatio * view.x, pixelRatio * view.y);
  drawEdges(context, frame);
  for (const node of frame.graph.nodes) drawNode(context, node, frame);
}
