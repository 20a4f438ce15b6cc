// The insights page's data: the caches at once, then the server's answers; activity and this month's counts.
// What the server could not give is told apart from what it gave as none: a refresh that left nothing
// to show is the page's failure, the activity a failure of its own, and an unknown count is not a 0.
import { useCallback, useMemo, useState } from "react";
import { useHasAuthToken } from "../../api";
import { documentsStore, localStore } from "../../memory";
import { eventsOf, statsOf, type ActivityEvent, type MonthStats } from "./insightRecords";
import { fetchAnswer, fetchMember } from "./insightsApi";
import { documentsThisMonth } from "./insightSummaries";
import { cachedAnalyses, markInsightRead, refreshAnalyses, type Analyses } from "./loadAnalyses";
import { reportDropped } from "../../logging";
import { loadedOr, useLoad } from "../shared";

const server = {
  insights: () => fetchMember("/api/insights", "insights"),
  recommendations: () => fetchMember("/api/recommendations", "recommendations"),
  skillGaps: () => fetchMember("/api/skill-gaps", "skillGaps"),
};

export interface InsightsData {
  signedIn: boolean;
  analyses: Analyses | null;
  isRefreshing: boolean;
  /** Why the analyses could not be had, when there is nothing else to show; else null. */
  failure: string | null;
  events: ActivityEvent[];
  isEventsFailed: boolean;
  /** null until the server's counts are in, and when they could not be had. */
  stats: MonthStats | null;
  documentsMonth: number;
  markRead: (id: string) => void;
  /** Asks the server again for what it could not give. */
  retry: () => void;
}

const kNoEvents: ActivityEvent[] = [];

async function readEvents(): Promise<ActivityEvent[]> {
  return eventsOf(await fetchMember("/api/events?limit=10", "events"));
}

async function readStats(): Promise<MonthStats | null> {
  return statsOf(await fetchAnswer("/api/events/stats"));
}

async function readDocumentsMonth(): Promise<number> {
  const documents = await documentsStore.listDocuments();
  return documentsThisMonth(documents.map((document) => document.createdAt), new Date());
}

function withRead(analyses: Analyses, readIds: ReadonlySet<string>): Analyses {
  if (readIds.size === 0) return analyses;
  return { ...analyses, insights: analyses.insights.map((insight) => (readIds.has(insight.id) ? { ...insight, read: true } : insight)) };
}

export function useInsights(): InsightsData {
  const signedIn = useHasAuthToken();
  // The caches show at once; the server's answers replace them once they are in.
  const cached = useLoad(() => cachedAnalyses(localStore), [signedIn], "useInsights: cachedAnalyses").load;
  const isCacheRead = cached.kind === "ready";
  const refresh = useLoad(
    signedIn && cached.kind === "ready" ? () => refreshAnalyses(cached.value, server, localStore, Date.now()) : null,
    [signedIn, isCacheRead],
    "useInsights: refreshAnalyses",
  );
  const fresh = refresh.load;
  // Cards read on this visit stay read, whichever answer is shown.
  const [readIds, setReadIds] = useState<ReadonlySet<string>>(() => new Set());
  const shown = fresh.kind === "ready" ? fresh.value : loadedOr<Analyses | null>(cached, null);
  const analyses = useMemo(() => (shown === null ? null : withRead(shown, readIds)), [shown, readIds]);

  const eventsLoad = useLoad(signedIn ? readEvents : null, [signedIn], "useInsights: events");
  const statsLoad = useLoad(signedIn ? readStats : null, [signedIn], "useInsights: stats");
  const documentsMonth = loadedOr(useLoad(signedIn ? readDocumentsMonth : null, [signedIn], "useInsights: documents").load, 0);

  const markRead = useCallback(
    (id: string) => {
      if (analyses === null) return;
      setReadIds((ids) => new Set(ids).add(id));
      markInsightRead(analyses.insights, id, localStore).catch(reportDropped("useInsights: markInsightRead"));
    },
    [analyses],
  );

  const { reload: refreshAgain } = refresh;
  const { reload: eventsAgain } = eventsLoad;
  const { reload: statsAgain } = statsLoad;
  const retry = useCallback(() => {
    refreshAgain();
    eventsAgain();
    statsAgain();
  }, [refreshAgain, eventsAgain, statsAgain]);

  return {
    signedIn,
    analyses,
    isRefreshing: signedIn && cached.kind !== "failed" && fresh.kind === "loading",
    failure: fresh.kind === "failed" ? fresh.error : null,
    events: loadedOr(eventsLoad.load, kNoEvents),
    isEventsFailed: eventsLoad.load.kind === "failed",
    stats: loadedOr<MonthStats | null>(statsLoad.load, null),
    documentsMonth,
    markRead,
    retry,
  };
}
