// What citizens reported about the country: counters, the categories with bars, and the agencies; or
// the invitation to file the first report.
import { useNavigate } from "react-router";
import { civicCategoryById } from "../../civic";
import { formatNumber, useLocale, useTranslator } from "../../i18n";
import { bestEffort } from "../../logging";
import { EmptyState } from "../shared";
import { barPercent } from "./barPercent";
import { categoryLabel } from "./categoryLabel";
import type { CivicStats } from "./countryTypes";

const kOtherCategoryColor = "#6366F1";

function Counter({ label, value }: { label: string; value: string }) {
  return (
    <div className="flex flex-col gap-1 rounded-2xl border border-white/10 bg-zinc-950 p-4">
      <span className="text-xs text-zinc-400">{label}</span>
      <span className="truncate text-2xl font-light text-white">{value}</span>
    </div>
  );
}

export function FeedbackSection({ stats, name }: { stats: CivicStats; name: string }) {
  const t = useTranslator("countryDashboard");
  const locale = useLocale();
  const navigate = useNavigate();
  const heading = (
    <h2 id="country-feedback" className="text-xl font-light">
      {t("feedbackHeading")}
    </h2>
  );
  if (stats.total === 0) {
    return (
      <section className="flex flex-col gap-4" aria-labelledby="country-feedback">
        {heading}
        <EmptyState
          title={t("noFeedbackTitle", { name })}
          description={t("noFeedbackText")}
          action={{ label: t("submitFeedback"), onClick: () => bestEffort(Promise.resolve(navigate("/feedback")), "opening the feedback page") }}
        />
      </section>
    );
  }
  const top = stats.by_category[0];
  const largest = Math.max(0, ...stats.by_category.map((row) => row.count));
  return (
    <section className="flex flex-col gap-4" aria-labelledby="country-feedback">
      {heading}
      <div className="grid grid-cols-2 gap-3">
        <Counter label={t("totalSubmissions")} value={formatNumber(stats.total, locale)} />
        <Counter label={t("topCategory")} value={top ? categoryLabel(t, top.category) : "—"} />
      </div>
      {stats.by_category.length > 0 ? (
        <div className="flex flex-col gap-2">
          <h3 className="text-sm font-medium text-zinc-300">{t("byCategory")}</h3>
          <ul className="flex flex-col gap-2">
            {stats.by_category.map((row) => {
              const category = civicCategoryById(row.category);
              return (
                <li key={row.category} className="flex flex-col gap-1">
                  <div className="flex items-center justify-between gap-2 text-sm">
                    <span className="text-zinc-200">
                      <span aria-hidden="true">{category?.icon ?? "📋"}</span> {categoryLabel(t, row.category)}
                    </span>
                    <span className="text-zinc-400">{formatNumber(row.count, locale)}</span>
                  </div>
                  <div className="h-1.5 w-full overflow-hidden rounded-full bg-white/5">
                    <div
                      data-testid="category-bar"
                      className="h-full rounded-full"
                      style={{ width: `${barPercent(row.count, largest)}%`, backgroundColor: category?.color ?? kOtherCategoryColor }}
                    />
                  </div>
                </li>
              );
            })}
          </ul>
        </div>
      ) : null}
      {stats.by_ministry.length > 0 ? (
        <div className="flex flex-col gap-2">
          <h3 className="text-sm font-medium text-zinc-300">{t("byAgency")}</h3>
          <ul className="flex flex-col divide-y divide-white/5 rounded-2xl border border-white/10 bg-zinc-950">
            {stats.by_ministry.map((row) => (
              <li key={row.ministry_id || row.name} className="flex items-center justify-between gap-3 px-4 py-2 text-sm">
                <span className="text-zinc-200">{row.name}</span>
                <span className="text-zinc-400">{formatNumber(row.count, locale)}</span>
              </li>
            ))}
          </ul>
        </div>
      ) : null}
    </section>
  );
}
