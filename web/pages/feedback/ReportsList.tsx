// The reports sent from this device, newest first.
import { civicCategories } from "../../civic";
import { formatDate, useLocale, type Translator } from "../../i18n";
import { EmptyState } from "../shared";
import type { FeedbackReport } from "./feedbackReport";

const statusStyles: Readonly<Record<string, { key: string; className: string }>> = {
  submitted: { key: "statusSubmitted", className: "bg-zinc-700/60 text-zinc-200" },
  in_review: { key: "statusInReview", className: "bg-amber-500/20 text-amber-300" },
  resolved: { key: "statusResolved", className: "bg-emerald-500/20 text-emerald-300" },
};

// Reports keep the English names they were filed with; shown, they read in the page's language.
function categoryLabel(name: string, t: Translator): string {
  const category = civicCategories.find((candidate) => candidate.name === name);
  return category === undefined ? name : t(`cat_${category.id}_name`);
}

function subcategoryLabel(categoryName: string, subcategory: string, t: Translator): string {
  const category = civicCategories.find((candidate) => candidate.name === categoryName);
  const index = category?.subcategories.indexOf(subcategory) ?? -1;
  return category === undefined || index < 0 ? subcategory : t(`sub_${category.id}_${index}`);
}

export function ReportsList({ history, t }: { history: FeedbackReport[]; t: Translator }) {
  const locale = useLocale();
  if (history.length === 0) return <EmptyState title={t("noReports")} description={t("noReportsDescription")} />;
  const dateOf = (iso: string) => formatDate(iso, "numericDate", locale);
  return (
    <ul className="flex flex-col gap-3">
      {history.map((report) => {
        const status = statusStyles[report.status];
        return (
          <li key={report.id} className="flex flex-col gap-1.5 rounded-2xl border border-white/10 p-4">
            <div className="flex items-center justify-between gap-3 text-xs">
              <span className="text-zinc-400">{categoryLabel(report.category, t)}</span>
              <span className={`rounded-full px-2 py-0.5 ${status?.className ?? "bg-zinc-700/60 text-zinc-200"}`}>
                {status === undefined ? report.status : t(status.key)}
              </span>
            </div>
            <p className="text-sm text-white">{report.title}</p>
            {report.subcategory ? (
              <p className="text-xs text-zinc-500">{subcategoryLabel(report.category, report.subcategory, t)}</p>
            ) : null}
            <p className="text-xs text-zinc-600">{dateOf(report.submittedAt)}</p>
          </li>
        );
      })}
    </ul>
  );
}
