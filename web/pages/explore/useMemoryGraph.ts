// The memory graph of this visit: built once when the page opens, centred in the window. A build that
// fails maps nothing.
import { useEffect, useRef, useState } from "react";
import type { Translator } from "../../i18n";
import { buildGraph, isEmptyGraph } from "./buildGraph";
import type { Graph } from "./graphModel";
import { loadGraphSources } from "./loadGraphSources";
import { reportFailure } from "../../logging";

export type MemoryGraph = { kind: "mapping" } | { kind: "empty" } | { kind: "ready"; graph: Graph };

export function useMemoryGraph(t: Translator): MemoryGraph {
  const [state, setState] = useState<MemoryGraph>({ kind: "mapping" });
  // The texts of the moment the map is built; a later change of language leaves the built map alone.
  const texts = useRef(t);
  useEffect(() => {
    let isLive = true;
    const settle = (next: MemoryGraph) => {
      if (isLive) setState(next);
    };
    loadGraphSources()
      .then((sources) => {
        const graph = buildGraph(
          sources,
          { you: texts.current("you"), conversations: (count) => texts.current("conversations", { count }) },
          { x: window.innerWidth / 2, y: window.innerHeight / 2 },
        );
        settle(isEmptyGraph(graph) ? { kind: "empty" } : { kind: "ready", graph });
      })
      .catch((error: unknown) => {
        reportFailure("useMemoryGraph: buildGraph", error);
        settle({ kind: "empty" });
      });
    return () => {
      isLive = false;
    };
  }, []);
  return state;
}
