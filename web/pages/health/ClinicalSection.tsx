// Clinical records from the server, grouped by kind.
import { formatDate, readDate, useLocale, type Translator } from "../../i18n";
import { EmptyState, LoadFailure, Placeholder, textKeyOf, titleCaseName, type Load } from "../shared";
import { clinicalTypes, groupByType, summaryLine, type ClinicalRecord } from "./clinicalRecords";

function typeLabel(type: string, t: Translator): string {
  return (clinicalTypes as readonly string[]).includes(type) ? t(`clinicalTypes.${textKeyOf(type)}`) : titleCaseName(type);
}

export interface ClinicalSectionProps {
  records: Load<ClinicalRecord[]>;
  onRetry: () => void;
  t: Translator;
}

export function ClinicalSection({ records: load, onRetry, t }: ClinicalSectionProps) {
  const locale = useLocale();
  const records = load.kind === "ready" ? load.value : [];
  return (
    <section className="flex flex-col gap-3">
      <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("clinical.title")}</h2>
      {load.kind === "loading" ? (
        <div role="status" aria-label={t("clinical.loading")} className="flex flex-col gap-2">
          <Placeholder className="h-20" />
          <Placeholder className="h-20" />
          <Placeholder className="h-20" />
        </div>
      ) : load.kind === "failed" ? (
        <LoadFailure message={t("clinical.loadFailed")} onRetry={onRetry} />
      ) : records.length === 0 ? (
        <EmptyState title={t("clinical.emptyTitle")} description={t("clinical.emptyDescription")} />
      ) : (
        groupByType(records).map((group) => (
          <div key={group.type} className="flex flex-col gap-2">
            <h3 className="text-sm text-zinc-300">{typeLabel(group.type, t)}</h3>
            <ul className="flex flex-col gap-2">
              {group.records.map((record) => {
                return (
                  <li key={record.id} className="flex flex-col gap-1 rounded-2xl border border-white/10 bg-white/[0.03] p-4">
                    <div className="flex items-center gap-2 text-xs">
                      <span className="rounded-full bg-sky-400/15 px-2 py-0.5 text-sky-300">{typeLabel(record.recordType, t)}</span>
                      {record.icdCodes.length > 0 ? (
                        <span className="text-zinc-500">{record.icdCodes.slice(0, 2).join(", ")}</span>
                      ) : null}
                    </div>
                    <p className="text-sm font-medium">{record.title}</p>
                    <p className="text-xs text-zinc-400">{summaryLine(record.content)}</p>
                    {readDate(record.createdAt) !== null ? <p className="text-xs text-zinc-500">{formatDate(record.createdAt, "shortDate", locale)}</p> : null}
                  </li>
                );
              })}
            </ul>
          </div>
        ))
      )}
    </section>
  );
}
