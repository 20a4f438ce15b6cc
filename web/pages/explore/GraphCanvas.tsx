// The full-window canvas the graph lives on: one simulation step, view fit and paint per animation
// frame for as long as the canvas is mounted, and hover found through the shown view.
import { useEffect, useRef } from "react";
import { drawGraph } from "./drawGraph";
import { step } from "./graphStep";
import type { Graph, GraphNode } from "./graphModel";
import { easeView, fitView, identityView, nodeAt, toGraph, type View } from "./graphView";

export interface GraphCanvasProps {
  graph: Graph | null;
  onHover: (node: GraphNode | null) => void;
  className?: string;
}

// Sharper than 2 costs a great deal of fill for no visible gain.
const pixelRatio = () => Math.min(window.devicePixelRatio || 1, 2);

export function GraphCanvas({ graph, onHover, className = "" }: GraphCanvasProps) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const viewRef = useRef<View>(identityView);
  const hoveredRef = useRef<GraphNode | null>(null);

  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas || !graph) return;
    const context = canvas.getContext("2d");
    const startedAt = performance.now();
    let frameId = requestAnimationFrame(function frame(now: number) {
      const size = { width: canvas.clientWidth, height: canvas.clientHeight };
      const ratio = pixelRatio();
      const width = Math.round(size.width * ratio);
      const height = Math.round(size.height * ratio);
      if (canvas.width !== width) canvas.width = width;
      if (canvas.height !== height) canvas.height = height;
      step(graph, { x: size.width / 2, y: size.height / 2 });
      viewRef.current = easeView(viewRef.current, fitView(graph.nodes, size));
      if (context) {
        drawGraph(context, {
          graph,
          view: viewRef.current,
          size,
          pixelRatio: ratio,
          hoveredId: hoveredRef.current?.id ?? null,
          seconds: (now - startedAt) / 1000,
        });
      }
      frameId = requestAnimationFrame(frame);
    });
    return () => cancelAnimationFrame(frameId);
  }, [graph]);

  const hover = (node: GraphNode | null) => {
    if (hoveredRef.current === node) return;
    hoveredRef.current = node;
    onHover(node);
  };

  return (
    <canvas
      ref={canvasRef}
      className={className}
      onPointerMove={(event) => {
        if (!graph) return;
        const bounds = event.currentTarget.getBoundingClientRect();
        const point = toGraph(viewRef.current, { x: event.clientX - bounds.left, y: event.clientY - bounds.top });
        hover(nodeAt(graph.nodes, point));
      }}
      onPointerLeave={() => hover(null)}
    />
  );
}
