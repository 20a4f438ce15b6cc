// "/admin/models": model and tool calls of the last week, from the statistics; reloaded every 30 seconds.
import { useTranslator } from "../../../i18n";
import { type AdminStats, summariseModels } from "../records";
import { SectionTitle } from "../AdminHeading";
import { BarRow } from "../BarRow";
import { EmptyPanel } from "../LoadPanels";
import { StatCard } from "../StatCard";
import { StatsPage } from "../StatsPage";
import { ToolUseRows } from "../ToolUseRows";

const providerColours: Readonly<Record<string, string>> = {
  anthropic: "bg-violet-500",
  google: "bg-sky-500",
  openrouter: "bg-orange-500",
};

const colourOf = (provider: string) => providerColours[provider] ?? "bg-zinc-500";

function ModelUsage({ stats }: { stats: AdminStats }) {
  const t = useTranslator("adminModels");
  const summary = summariseModels(stats.modelUsage, stats.toolUsage);
  if (stats.modelUsage.length === 0 && stats.toolUsage.length === 0) {
    return <EmptyPanel message={t("empty")} hint={t("emptyHint")} />;
  }
  return (
    <>
      <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
        <StatCard label={t("modelCalls")} value={summary.modelCalls} sub={t("allProviders")} />
        <StatCard label={t("toolCalls")} value={summary.toolCalls} sub={t("allTools")} />
        <StatCard label={t("modelsUsed")} value={summary.modelsUsed} sub={t("distinctModels")} />
        <StatCard label={t("providers")} value={summary.providers.length} sub={t("distinctProviders")} />
      </div>
      {summary.providers.length > 0 ? (
        <section className="flex flex-col gap-3">
          <SectionTitle title={t("byProvider")} />
          {summary.providers.map((row) => (
            <BarRow key={row.provider} label={row.provider} value={row.count} reference={summary.modelCalls} colour={colourOf(row.provider)} showPercent />
          ))}
        </section>
      ) : null}
      {stats.modelUsage.length > 0 ? (
        <section className="flex flex-col gap-3">
          <SectionTitle title={t("byModel")} />
          {stats.modelUsage.map((row) => (
            <BarRow
              key={`${row.provider}/${row.model}`}
              label={row.model}
              detail={row.provider}
              value={row.count}
              reference={summary.modelCalls}
              colour={colourOf(row.provider)}
              showPercent
            />
          ))}
        </section>
      ) : null}
      <ToolUseRows tools={stats.toolUsage} />
    </>
  );
}

export function ModelsPage() {
  const t = useTranslator("adminModels");
  return (
    <StatsPage title={t("title")} failed={t("failed")}>
      {(stats) => <ModelUsage stats={stats} />}
    </StatsPage>
  );
}
