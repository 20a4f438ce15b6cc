// The country's economic indicators: a card per indicator with a latest value, and the links to the
// maker's market-intelligence site when its address is set.
import { LeftToRight, useLocale, useTranslator } from "../../i18n";
import type { EconomicIndicator } from "./countryTypes";
import { indicatorExplanations, indicatorValue } from "./indicatorValue";
import { Sparkline } from "./Sparkline";
import { parsedUrl } from "../../parse";

/** "https://www.intel.example/" → "intel.example". */
function shortAddress(address: string): string {
  return parsedUrl(address)?.host.replace(/^www\./, "") ?? address;
}

function IndicatorCard({ indicator }: { indicator: EconomicIndicator }) {
  const locale = useLocale();
  return (
    <article className="relative overflow-hidden rounded-2xl border border-white/10 bg-zinc-950 p-4 text-sky-400">
      <Sparkline series={indicator.series} projection={indicator.projection} />
      <div className="relative flex flex-col gap-1">
        <div className="flex items-baseline justify-between gap-2 text-xs text-zinc-400">
          <span>{indicator.label}</span>
          {indicator.latest_year !== null ? <span>{indicator.latest_year}</span> : null}
        </div>
        <p className="text-2xl font-light text-white"><LeftToRight>{indicatorValue(indicator.latest, indicator.unit, locale)}</LeftToRight></p>
        {indicatorExplanations[indicator.code] ? (
          <p className="text-xs text-zinc-500">{indicatorExplanations[indicator.code]}</p>
        ) : null}
      </div>
    </article>
  );
}

export function EconomySection({ indicators, name, intelSite }: { indicators: EconomicIndicator[]; name: string; intelSite: string }) {
  const t = useTranslator("countryDashboard");
  const shown = indicators.filter((indicator) => indicator.latest !== null);
  if (shown.length === 0) return null;
  return (
    <section className="flex flex-col gap-4" aria-labelledby="country-economy">
      <div className="flex flex-wrap items-baseline justify-between gap-2">
        <h2 id="country-economy" className="text-xl font-light">
          {t("economy")}
        </h2>
        {intelSite ? (
          <a href={intelSite} target="_blank" rel="noopener noreferrer" className="text-xs text-zinc-400 underline-offset-4 hover:text-white hover:underline">
            {t("economyCredit", { site: shortAddress(intelSite) })}
          </a>
        ) : null}
      </div>
      <div className="grid grid-cols-2 gap-3">
        {shown.map((indicator) => (
          <IndicatorCard key={indicator.code || indicator.label} indicator={indicator} />
        ))}
      </div>
      {intelSite ? (
        <a
          href={intelSite}
          target="_blank"
          rel="noopener noreferrer"
          className="flex items-center justify-between gap-3 rounded-2xl border border-white/10 bg-zinc-950 px-4 py-3 text-sm text-white transition-colors hover:border-white/25"
        >
          <span>{t("exploreIntel", { name })}</span>
          <span className="shrink-0 text-xs text-zinc-400">
            {shortAddress(intelSite)} ↗
          </span>
        </a>
      ) : null}
      <p className="text-xs text-zinc-500">{t("economySource")}</p>
    </section>
  );
}
