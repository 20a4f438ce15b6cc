// "/admin/ab": click-through of each landing-page experiment's variants, leaders marked. An answer
// that is not a list of rows, or none at all, reads as no experiments yet.
import { formatNumber, useLocale, useTranslator } from "../../../i18n";
import { readExperiments, experimentResults, type ExperimentResult } from "../records";
import { AdminHeading } from "../AdminHeading";
import { EmptyPanel, LoadingRows } from "../LoadPanels";
import { useAdminData } from "../useAdminData";

// The module whose default variants decide what visitors see.
const experimentsModule = "web/analytics/experiments.ts";

function Experiment({ result }: { result: ExperimentResult }) {
  const t = useTranslator("admin");
  const locale = useLocale();
  return (
    <section className="flex flex-col gap-3 rounded-xl border border-white/10 p-4">
      <h2 className="font-mono text-sm text-zinc-200">{result.experiment}</h2>
      {result.rows.map(({ row, isLeading }) => (
        <div key={row.variant} className="flex flex-col gap-2 rounded-lg bg-white/[0.03] p-3">
          <div className="flex flex-wrap items-center gap-x-6 gap-y-1 text-sm">
            <span className="flex items-center gap-2 text-zinc-100">
              {t("ab.variant", { variant: row.variant })}
              {isLeading ? <span className="rounded-full bg-emerald-500/15 px-2 py-0.5 text-xs text-emerald-300">{t("ab.leading")}</span> : null}
            </span>
            <span className="text-zinc-400">
              {t("ab.impressions")} <span className="tabular-nums text-zinc-200">{formatNumber(row.impressions, locale)}</span>
            </span>
            <span className="text-zinc-400">
              {t("ab.clicks")} <span className="tabular-nums text-zinc-200">{formatNumber(row.clicks, locale)}</span>
            </span>
            <span className="text-zinc-400">
              {t("ab.ctr")} <span className="tabular-nums text-zinc-200">{formatNumber(row.ctr, locale, 1)}%</span>
              {isLeading && result.margin > 0 ? <span className="ml-1 text-emerald-400">+{formatNumber(result.margin, locale, 1)}pp</span> : null}
            </span>
          </div>
          <span className="h-2 overflow-hidden rounded-full bg-white/5">
            <span
              className={`block h-full rounded-full ${isLeading ? "bg-emerald-500" : "bg-zinc-500"}`}
              style={{ width: `${Math.max(0, Math.min(row.ctr, 100))}%` }}
            />
          </span>
        </div>
      ))}
    </section>
  );
}

export function AbPage() {
  const t = useTranslator("admin");
  const rows = useAdminData("/api/admin/ab", readExperiments);
  const results = rows.kind === "ready" ? experimentResults(rows.value) : [];
  return (
    <div className="flex flex-col gap-6">
      <AdminHeading title={t("ab.title")} count={rows.kind === "ready" ? results.length : undefined} />
      {rows.kind === "loading" ? (
        <LoadingRows />
      ) : results.length === 0 ? (
        <EmptyPanel message={t("ab.empty")} />
      ) : (
        results.map((result) => <Experiment key={result.experiment} result={result} />)
      )}
      <p className="text-xs text-zinc-500">
        {t("ab.promoted")} <code className="rounded bg-white/10 px-1 py-0.5 text-zinc-300">{experimentsModule}</code>
      </p>
    </div>
  );
}
