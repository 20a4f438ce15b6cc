// The memory graph of this visit: built once when the page opens, centred in the window. A build that
// fails maps nothing, as does a visit with nothing to map (null).
import { useRef } from "react";
import type { Translator } from "../../i18n";
import { useLoad, type Load } from "../shared";
import { buildGraph, isEmptyGraph } from "./buildGraph";
import type { Graph } from "./graphModel";
import { loadGraphSources } from "./loadGraphSources";

export type MemoryGraph = Load<Graph | null>;

export function useMemoryGraph(t: Translator): MemoryGraph {
  // The texts of the moment the map is built; a later change of language leaves the built map alone.
  const texts = useRef(t);
  return useLoad(async () => {
    const graph = buildGraph(
      await loadGraphSources(),
      { you: texts.current("you"), conversations: (count) => texts.current("conversations", { count }) },
      { x: window.innerWidth / 2, y: window.innerHeight / 2 },
    );
    return isEmptyGraph(graph) ? null : graph;
  }, []).load;
}
