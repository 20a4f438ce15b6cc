// One permit application: its status, completeness score, number, type and dates.
import { formatDate, useLocale, type Translator } from "../../i18n";
import { knownStatuses, type PermitApplication } from "./permitApplication";

const kIdShown = 8;

export function ApplicationCard({ application, t }: { application: PermitApplication; t: Translator }) {
  const locale = useLocale();
  const dateOf = (iso: string) => formatDate(iso, "numericDate", locale);
  const badge = knownStatuses[application.status];
  const dates = [t("submittedOn", { date: dateOf(application.submittedAt) })];
  if (application.issuedAt) dates.push(t("issuedOn", { date: dateOf(application.issuedAt) }));
  return (
    <li className="flex flex-col gap-1.5 rounded-2xl border border-white/10 p-4">
      <div className="flex items-center gap-2 text-xs">
        <span className={`rounded-full px-2 py-0.5 ${badge ?? "bg-zinc-700/60 text-zinc-200"}`}>
          {badge === undefined ? application.status : t(`status_${application.status}`)}
        </span>
        {application.completenessScore !== null ? (
          <span className="text-zinc-500">{t("aiScore", { score: application.completenessScore })}</span>
        ) : null}
      </div>
      <p className="font-mono text-sm text-white">
        {application.permitNumber ?? t("applicationNumber", { id: application.id.slice(0, kIdShown) })}
      </p>
      <p className="text-sm text-zinc-300">{application.permitTypeName}</p>
      <p className="text-xs text-zinc-500">{dates.join(" · ")}</p>
    </li>
  );
}
