// What the graph tab shows over the canvas: the heading, the mapping or empty notice, the hovered
// node's panel and the colour legend. None of it takes the pointer, which the canvas needs for hover.
import type { Translator } from "../../i18n";
import { KIND_COLORS, type GraphNode, type NodeKind } from "./graphModel";
import type { MemoryGraph } from "./useMemoryGraph";

const legendKinds: readonly Exclude<NodeKind, "self">[] = ["profile", "person", "place", "topic", "org", "stat"];

function HoverPanel({ node, t }: { node: GraphNode | null; t: Translator }) {
  return (
    <div className="w-60 rounded-2xl border border-white/10 bg-black/60 px-4 py-3 backdrop-blur" aria-live="polite">
      {node ? (
        <div className="flex flex-col gap-0.5">
          <span className="flex items-center gap-2 text-sm font-medium text-white">
            <span className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: KIND_COLORS[node.kind] }} />
            <span className="truncate">{node.label}</span>
          </span>
          {node.sublabel ? <span className="truncate text-xs text-zinc-400">{node.sublabel}</span> : null}
          <span className="text-[11px] uppercase tracking-wider text-zinc-500">{t(`kinds.${node.kind}`)}</span>
        </div>
      ) : (
        <span className="text-xs text-zinc-500">{t("hoverHint")}</span>
      )}
    </div>
  );
}

export function GraphOverlay({ state, hovered, t }: { state: MemoryGraph; hovered: GraphNode | null; t: Translator }) {
  return (
    <div className="pointer-events-none absolute inset-0 flex flex-col justify-between px-6 pt-12 pb-28">
      <header className="flex flex-col items-center gap-1 text-center">
        <h1 className="text-xs font-medium uppercase tracking-[0.3em] text-zinc-400">{t("title")}</h1>
        <p className="text-lg font-light text-white">{t("tagline")}</p>
      </header>
      {state.kind === "loading" ? (
        <p className="animate-pulse text-center text-xs uppercase tracking-[0.3em] text-zinc-500">{t("mapping")}</p>
      ) : state.kind === "failed" || state.value === null ? (
        <div className="flex flex-col items-center gap-1 text-center">
          <p className="text-base text-white">{t("empty.title")}</p>
          <p className="text-sm text-zinc-400">{t("empty.hint")}</p>
        </div>
      ) : null}
      <div className="flex flex-wrap items-end justify-between gap-4">
        {state.kind === "ready" && state.value !== null ? <HoverPanel node={hovered} t={t} /> : <span />}
        <ul className="flex flex-col gap-1 text-xs text-zinc-400">
          {legendKinds.map((kind) => (
            <li key={kind} className="flex items-center gap-2">
              <span className="h-2 w-2 rounded-full" style={{ backgroundColor: KIND_COLORS[kind] }} />
              {t(`legend.${kind}`)}
            </li>
          ))}
        </ul>
      </div>
    </div>
  );
}
