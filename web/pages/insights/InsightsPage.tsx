// The insights page at "/insights": this month's counts and five tabs of the server's analyses.
import { useState } from "react";
import { useTranslator } from "../../i18n";
import { LoadFailure, PageColumn, PageTabs } from "../shared";
import { ActivityTab } from "./ActivityTab";
import { ActionCards, InsightCards, SkillCards } from "./AnalysisCards";
import { countInsights } from "./insightSummaries";
import { OverviewTab } from "./OverviewTab";
import { useInsights } from "./useInsights";

const tabIds = ["overview", "activity", "insights", "actions", "skills"] as const;
type TabId = (typeof tabIds)[number];

export default function InsightsPage() {
  const t = useTranslator("insights");
  const data = useInsights();
  const [tab, setTab] = useState<TabId>("overview");

  if (!data.signedIn) {
    return (
      <PageColumn title={t("title")} subtitle={t("subtitle")}>
        <p className="text-sm text-zinc-400">{t("signedOut")}</p>
      </PageColumn>
    );
  }

  // Nothing cached and nothing from the server: the page is the failure, not empty tabs and zero counts.
  if (data.failure !== null) {
    return (
      <PageColumn title={t("title")} subtitle={t("subtitle")}>
        <LoadFailure message={t("loadFailed")} onRetry={data.retry} />
      </PageColumn>
    );
  }

  const analyses = data.analyses ?? { insights: [], recommendations: [], skillGaps: [], generatedAt: 0 };
  const counts = countInsights(analyses.insights);
  // The server's counts show once they are in; one it could not give is left out, not shown as 0.
  const { stats } = data;
  const chips = [
    ...(stats === null ? [] : [["💬", t("month.conversations", { count: stats.conversations })] as const]),
    ["📄", t("month.documents", { count: data.documentsMonth })] as const,
    ...(stats === null ? [] : [["🔧", t("month.toolsUsed", { count: stats.tools_used })] as const]),
  ];
  const tabLabel = (id: TabId) => (id === "insights" && counts.unread > 0 ? t("tabs.insightsUnread", { count: counts.unread }) : t(`tabs.${id}`));

  return (
    <PageColumn title={t("title")} subtitle={t("subtitle")}>
      <section className="flex flex-col gap-2">
        <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("month.title")}</h2>
        <div className="flex flex-wrap gap-2">
          {chips.map(([icon, label]) => (
            <span key={icon} className="rounded-full border border-white/10 px-3 py-1 text-sm text-zinc-200">
              <span aria-hidden="true">{icon}</span> {label}
            </span>
          ))}
        </div>
      </section>
      <PageTabs tabs={tabIds.map((id) => ({ id, label: tabLabel(id) }))} active={tab} onChange={(id) => setTab(id as TabId)} />
      {tab === "overview" ? (
        <OverviewTab
          counts={counts}
          actions={analyses.recommendations.length}
          events={data.events}
          isLoading={data.isRefreshing}
          t={t}
        />
      ) : tab === "activity" ? (
        data.isEventsFailed ? (
          <LoadFailure message={t("activity.loadFailed")} onRetry={data.retry} />
        ) : (
          <ActivityTab events={data.events} t={t} />
        )
      ) : tab === "insights" ? (
        <InsightCards insights={analyses.insights} onChoose={data.markRead} t={t} />
      ) : tab === "actions" ? (
        <ActionCards recommendations={analyses.recommendations} t={t} />
      ) : (
        <SkillCards skillGaps={analyses.skillGaps} t={t} />
      )}
    </PageColumn>
  );
}
