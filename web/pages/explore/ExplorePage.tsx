// The Explore page at "/explore": the person's memory as a living graph on a full-window canvas, with
// the skill tree, missions and people in tabs above it (the graph dimmed behind them).
import { useState } from "react";
import { Helmet } from "react-helmet-async";
import { useHasAuthToken } from "../../api";
import { useTranslator } from "../../i18n";
import { GraphCanvas } from "./GraphCanvas";
import type { GraphNode } from "./graphModel";
import { GraphOverlay } from "./GraphOverlay";
import { MissionsTab } from "./MissionsTab";
import { SkillsTab } from "./SkillsTab";
import { useExploreMissions } from "./useExploreMissions";
import { useMemoryGraph } from "./useMemoryGraph";

const tabIds = ["graph", "skills", "missions", "people"] as const;
type TabId = (typeof tabIds)[number];

export default function ExplorePage() {
  const t = useTranslator("explore");
  const graph = useMemoryGraph(t);
  const isSignedIn = useHasAuthToken();
  const [tab, setTab] = useState<TabId>("graph");
  const [hovered, setHovered] = useState<GraphNode | null>(null);
  const missions = useExploreMissions(tab === "missions" && isSignedIn);

  return (
    <main className="relative h-full w-full overflow-hidden bg-black text-white">
      <Helmet>
        <title>{`${t("title")} · Quvo`}</title>
      </Helmet>
      <GraphCanvas
        graph={graph.kind === "ready" ? graph.value : null}
        onHover={setHovered}
        className={`absolute inset-0 h-full w-full transition-opacity duration-500 ${tab === "graph" ? "opacity-100" : "opacity-[0.12]"}`}
      />
      {tab === "graph" ? (
        <GraphOverlay state={graph} hovered={hovered} t={t} />
      ) : (
        <div className="absolute inset-0 overflow-y-auto px-6 pt-12 pb-28">
          <div className="mx-auto w-full max-w-3xl">
            {tab === "skills" ? (
              <SkillsTab t={t} />
            ) : tab === "missions" ? (
              <MissionsTab isSignedIn={isSignedIn} load={missions.load} onRetry={missions.retry} t={t} />
            ) : (
              <div className="mx-auto flex max-w-md flex-col items-center gap-2 py-16 text-center">
                <h2 className="text-xl font-light text-white">{t("people.title")}</h2>
                <p className="text-sm text-zinc-400">{t("people.description")}</p>
              </div>
            )}
          </div>
        </div>
      )}
      <nav className="absolute inset-x-0 bottom-6 flex justify-center px-4">
        <div role="tablist" className="flex gap-1 rounded-full border border-white/10 bg-black/70 p-1 backdrop-blur">
          {tabIds.map((id) => (
            <button
              key={id}
              type="button"
              role="tab"
              aria-selected={tab === id}
              onClick={() => setTab(id)}
              className={`rounded-full px-4 py-1.5 text-sm transition-colors ${
                tab === id ? "bg-white text-black" : "text-zinc-400 hover:text-white"
              }`}
            >
              {t(`tabs.${id}`)}
            </button>
          ))}
        </div>
      </nav>
    </main>
  );
}
