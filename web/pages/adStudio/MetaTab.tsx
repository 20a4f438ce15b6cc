// The Paid (Meta) tab: installs and spend of the paid campaign by country, system and creative.
import { useState } from "react";
import { formatDate, useLocale, useTranslator } from "../../i18n";
import { loadedOr, useLoad } from "../shared";
import { reportFailure } from "../../logging";
import { studioJson } from "./adStudioApi";
import { readMetaSummary, type MetaRow, type MetaSummary } from "./rankingRecords";
import { money, percent } from "./studioFormat";

const presets = [
  { key: "week", value: "last_7d" },
  { key: "twoWeeks", value: "last_14d" },
  { key: "month", value: "last_30d" },
  { key: "all", value: "maximum" },
] as const;

function MetaTable({ title, rows }: { title: string; rows: MetaRow[] }) {
  const t = useTranslator("rankingsPanel");
  return (
    <div className="rounded-xl border border-white/10 p-3">
      <h3 className="mb-2 font-medium">{title}</h3>
      <table className="w-full text-xs">
        <thead className="text-zinc-500">
          <tr>
            {["key", "installs", "cpi", "spend", "ctr"].map((column) => (
              <th key={column} className="text-left font-normal">{t(`meta.columns.${column}`)}</th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.key}>
              <td>{row.key}</td>
              <td>{row.installs}</td>
              <td>{money(row.cpi)}</td>
              <td>{money(row.spend)}</td>
              <td>{percent(row.ctr)}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

export function MetaTab() {
  const t = useTranslator("rankingsPanel");
  const locale = useLocale();
  const [preset, setPreset] = useState<string>("last_7d");
  const [isRefreshed, setRefreshed] = useState(false);

  // A refresh keeps the shown figures until the fresh ones arrive.
  const { load, reload } = useLoad(async (): Promise<MetaSummary> => {
    const query = `?datePreset=${preset}${isRefreshed ? "&refresh=true" : ""}`;
    try {
      return readMetaSummary(await studioJson(`/meta/summary${query}`));
    } catch (error) {
      reportFailure("MetaTab: load", error);
      return { configured: false, message: t("meta.unavailable") };
    }
  }, [preset, t]);
  const summary = loadedOr(load, null);

  return (
    <section className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center gap-2">
        <h2 className="mr-2 text-lg font-semibold">{t("meta.title")}</h2>
        {presets.map((option) => (
          <button
            key={option.value}
            type="button"
            aria-pressed={preset === option.value}
            onClick={() => setPreset(option.value)}
            className={`rounded-full px-3 py-1 text-xs ${preset === option.value ? "bg-white text-black" : "bg-white/10"}`}
          >
            {t(`meta.presets.${option.key}`)}
          </button>
        ))}
        <button type="button" onClick={() => {
            setRefreshed(true);
            reload();
          }} className="rounded-full bg-white/10 px-3 py-1 text-xs">
          {t("refresh")}
        </button>
      </div>
      {summary === null ? null : !summary.configured ? (
        <div className="rounded-xl border border-white/10 p-6 text-sm">
          <p>{t("meta.notConfigured")}</p>
          <p className="mt-1 text-xs text-zinc-500">{summary.message || t("meta.tokenHint", { setting: "META_ADS_ACCESS_TOKEN" })}</p>
        </div>
      ) : (
        <>
          <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
            {[
              [t("meta.installs"), String(summary.totals.installs)],
              [t("meta.costPerInstall"), money(summary.totals.cpi)],
              [t("meta.spend"), money(summary.totals.spend)],
              [t("meta.ctr"), percent(summary.totals.ctr)],
            ].map(([label, value]) => (
              <div key={label} className="rounded-xl border border-white/10 p-3">
                <p className="text-xs text-zinc-500">{label}</p>
                <p className="text-xl font-semibold">{value}</p>
              </div>
            ))}
          </div>
          {summary.byCreative.length === 0 && summary.byCountry.length === 0 && summary.byOs.length === 0 ? (
            <p className="text-sm text-zinc-400">{t("meta.noDelivery")}</p>
          ) : (
            <div className="grid gap-3 md:grid-cols-3">
              <MetaTable title={t("meta.byCountry")} rows={summary.byCountry} />
              <MetaTable title={t("meta.byOs")} rows={summary.byOs} />
              <MetaTable title={t("meta.byCreative")} rows={summary.byCreative} />
            </div>
          )}
          {summary.fetchedAt === "" ? null : <p className="text-xs text-zinc-500">{t("meta.updated", { time: formatDate(summary.fetchedAt, "numericDateTime", locale) })}</p>}
        </>
      )}
    </section>
  );
}
