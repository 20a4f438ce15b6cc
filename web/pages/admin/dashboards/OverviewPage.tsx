// "/admin": usage at a glance from the statistics, reloaded every 30 seconds.
import type { ReactNode } from "react";
import { formatNumber, useLocale, useTranslator, type Translator } from "../../../i18n";
import { type AdminStats, averageTurns } from "../records";
import { SectionTitle } from "../AdminHeading";
import { BarRow } from "../BarRow";
import { StatCard } from "../StatCard";
import { StatsPage } from "../StatsPage";
import { ToolUseRows } from "../ToolUseRows";

const funnelShades = ["bg-emerald-300", "bg-emerald-400", "bg-emerald-500", "bg-emerald-700"];

function Grid({ children }: { children: ReactNode }) {
  return <div className="grid grid-cols-2 gap-3 md:grid-cols-4">{children}</div>;
}

function Overview({ stats, t }: { stats: AdminStats; t: Translator }) {
  const shared = useTranslator("adminShared");
  const locale = useLocale();
  const n = stats.numbers;
  const turns = averageTurns(n);
  const turnsText = turns === null ? shared("notAvailable") : formatNumber(turns, locale, 1);
  const activeUsers = n.active_users_7d ?? n.identified_sessions_7d;
  const firstEvent = stats.topEvents[0]?.count ?? 0;
  const firstStep = stats.funnel[0]?.count ?? 0;
  return (
    <>
      <section className="flex flex-col gap-3">
        <SectionTitle title={t("keyMetrics")} note={t("keyMetricsNote")} />
        <Grid>
          <StatCard label={t("totalUsers")} value={n.users_total} sub={t("allTime")} />
          <StatCard label={t("activeUsers")} value={activeUsers} sub={t("activeUsersSub")} trend={{ current: activeUsers, previous: n.active_users_7d_prev }} />
          <StatCard label={t("conversations")} value={n.sessions_7d} sub={t("conversationsSub")} trend={{ current: n.sessions_7d, previous: n.sessions_7d_prev }} />
          <StatCard label={t("avgTurns")} value={turnsText} sub={t("avgTurnsSub")} trend={{ current: turns ?? 0, previous: n.messages_per_session_prev }} />
        </Grid>
      </section>
      {stats.topEvents.length > 0 ? (
        <section className="flex flex-col gap-3">
          <SectionTitle title={t("topEvents")} note={shared("last7Days")} />
          {stats.topEvents.map((row) => (
            <BarRow key={row.name} label={row.name} value={row.count} reference={firstEvent} />
          ))}
        </section>
      ) : null}
      <section className="flex flex-col gap-3">
        <SectionTitle title={t("users")} />
        <Grid>
          <StatCard label={t("total")} value={n.users_total} sub={t("allTime")} />
          <StatCard label={t("new")} value={n.users_7d} sub={shared("last7Days")} tone={(n.users_7d ?? 0) > 0 ? "accent" : "plain"} />
        </Grid>
      </section>
      <section className="flex flex-col gap-3">
        <SectionTitle title={t("activity")} />
        <Grid>
          <StatCard label={t("sessions")} value={n.sessions_today} sub={t("today")} />
          <StatCard label={t("sessions")} value={n.sessions_7d} sub={shared("last7Days")} />
          <StatCard label={t("messages")} value={n.messages_today} sub={t("today")} />
          <StatCard label={t("messages")} value={n.messages_7d} sub={shared("last7Days")} />
          <StatCard label={t("chatStarted")} value={n.chat_started_today} sub={t("today")} />
          <StatCard label={t("avgDepth")} value={turnsText} sub={t("avgTurnsSub")} />
          <StatCard label={t("identified")} value={n.identified_sessions_7d} sub={t("identifiedSub")} tone="accent" />
          <StatCard label={t("anonymous")} value={n.anonymous_sessions_7d} sub={t("anonymousSub")} tone="dim" />
        </Grid>
      </section>
      <section className="flex flex-col gap-3">
        <SectionTitle title={t("data")} />
        <Grid>
          <StatCard label={t("conversations")} value={n.conversations_total} sub={t("turnsSynced")} />
          <StatCard label={t("documents")} value={n.documents_total} sub={t("generated")} />
        </Grid>
      </section>
      <ToolUseRows tools={stats.toolUsage} />
      {stats.funnel.length > 0 ? (
        <section className="flex flex-col gap-3">
          <SectionTitle title={t("funnel")} note={shared("last7Days")} />
          {stats.funnel.map((row, index) => (
            <BarRow key={row.step} label={row.step} value={row.count} reference={firstStep} colour={funnelShades[index % funnelShades.length]} showPercent />
          ))}
        </section>
      ) : null}
      <section className="flex flex-col gap-3">
        <Grid>
          <StatCard label={t("drip")} value={n.drip_sent_today} sub={t("sentToday")} tone={(n.drip_sent_today ?? 0) > 0 ? "accent" : "plain"} />
        </Grid>
      </section>
    </>
  );
}

export function OverviewPage() {
  const t = useTranslator("adminOverview");
  return (
    <StatsPage title={t("title")} failed={t("failed")}>
      {(stats) => <Overview stats={stats} t={t} />}
    </StatsPage>
  );
}
