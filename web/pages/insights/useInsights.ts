// The insights page's data: the caches at once, then the server's answers; activity and this month's counts.
import { useCallback, useEffect, useRef, useState } from "react";
import { useHasAuthToken } from "../../api";
import { documentsStore, localStore } from "../../memory";
import { eventsOf, statsOf, type ActivityEvent, type MonthStats } from "./insightRecords";
import { fetchAnswer, fetchMember } from "./insightsApi";
import { documentsThisMonth } from "./insightSummaries";
import { cachedAnalyses, markInsightRead, refreshAnalyses, type Analyses } from "./loadAnalyses";
import { reportDropped } from "../../logging";

const server = {
  insights: () => fetchMember("/api/insights", "insights"),
  recommendations: () => fetchMember("/api/recommendations", "recommendations"),
  skillGaps: () => fetchMember("/api/skill-gaps", "skillGaps"),
};

export interface InsightsData {
  signedIn: boolean;
  analyses: Analyses | null;
  isRefreshing: boolean;
  events: ActivityEvent[];
  stats: MonthStats | null;
  documentsMonth: number;
  markRead: (id: string) => void;
}

export function useInsights(): InsightsData {
  const signedIn = useHasAuthToken();
  const [analyses, setAnalyses] = useState<Analyses | null>(null);
  const [isRefreshing, setRefreshing] = useState(false);
  const [events, setEvents] = useState<ActivityEvent[]>([]);
  const [stats, setStats] = useState<MonthStats | null>(null);
  const [documentsMonth, setDocumentsMonth] = useState(0);
  const latest = useRef<Analyses | null>(null);

  const show = useCallback((next: Analyses) => {
    latest.current = next;
    setAnalyses(next);
  }, []);

  useEffect(() => {
    let current = true;
    setRefreshing(signedIn);
    cachedAnalyses(localStore)
      .then(async (cached) => {
        if (!current) return;
        show(cached);
        if (!signedIn) return;
        const fresh = await refreshAnalyses(cached, server, localStore, Date.now());
        // A card read while the answers were on their way stays read.
        const readMeanwhile = new Set(latest.current?.insights.filter((i) => i.read).map((i) => i.id));
        if (current) show({ ...fresh, insights: fresh.insights.map((i) => (readMeanwhile.has(i.id) ? { ...i, read: true } : i)) });
      })
      .catch(reportDropped("useInsights: cachedAnalyses"))
      .finally(() => {
        if (current) setRefreshing(false);
      });
    return () => {
      current = false;
    };
  }, [signedIn, show]);

  useEffect(() => {
    if (!signedIn) return;
    let current = true;
    fetchMember("/api/events?limit=10", "events")
      .then((answer) => {
        if (current) setEvents(eventsOf(answer));
      })
      .catch(reportDropped("useInsights: fetchMember"));
    fetchAnswer("/api/events/stats")
      .then((answer) => {
        if (current) setStats(statsOf(answer));
      })
      .catch(reportDropped("useInsights: fetchAnswer"));
    documentsStore
      .listDocuments()
      .then((documents) => {
        if (current) setDocumentsMonth(documentsThisMonth(documents.map((d) => d.createdAt), new Date()));
      })
      .catch(reportDropped("useInsights: listDocuments"));
    return () => {
      current = false;
    };
  }, [signedIn]);

  const markRead = useCallback(
    (id: string) => {
      const shown = latest.current;
      if (shown === null) return;
      const insights = shown.insights.map((insight) => (insight.id === id ? { ...insight, read: true } : insight));
      show({ ...shown, insights });
      markInsightRead(shown.insights, id, localStore).catch(reportDropped("useInsights: markInsightRead"));
    },
    [show],
  );

  return { signedIn, analyses, isRefreshing, events, stats, documentsMonth, markRead };
}
