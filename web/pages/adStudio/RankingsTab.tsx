// The Rankings tab: what is winning per lever, and the published variants by score.
import { useState } from "react";
import { useNavigate } from "react-router";
import { formatDate, LeftToRight, useLocale, useTranslator } from "../../i18n";
import { bestEffort } from "../../logging";
import { useAdStudio, useStudioPart } from "./AdStudioStore";
import { loadPart } from "./loadRoot";
import { emptyRankings, liftBarPercent, readLeaderboard, readLeverStats, type Rankings } from "./rankingRecords";
import { compactNumber, platformShort } from "./studioFormat";

const leverOrder = ["hookType", "angle", "hookPattern", "tone", "audience", "cta", "lengthSec", "voice", "music", "background", "shape", "animation", "emotion"];

function loaderFor(refresh: boolean) {
  return async (): Promise<Rankings> => {
    const [variants, levers] = await Promise.all([
      loadPart(`/leaderboard${refresh ? "?refresh=true" : ""}`, readLeaderboard, []),
      loadPart("/lever-stats", readLeverStats, { sampleSize: 0, levers: {} }),
    ]);
    return { variants, ...levers };
  };
}

export function RankingsTab() {
  const t = useTranslator("rankingsPanel");
  const locale = useLocale();
  const navigate = useNavigate();
  const { reloadLazy } = useAdStudio();
  const rankings = useStudioPart("rankings", loaderFor(false), emptyRankings);
  const [refreshing, setRefreshing] = useState(false);

  const refresh = async () => {
    setRefreshing(true);
    // Once staff asked for live figures, later reloads keep asking for them.
    await reloadLazy("rankings", loaderFor(true));
    setRefreshing(false);
  };
  const latest = rankings.variants.map((row) => row.fetchedAt).filter((at) => at !== "").sort().at(-1);
  const hasWinner = rankings.variants.some((row) => row.score > 0);
  const levers = leverOrder.filter((lever) => (rankings.levers[lever]?.length ?? 0) > 0);

  return (
    <section className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center gap-3">
        <h2 className="text-lg font-semibold">{t("title")}</h2>
        <button type="button" onClick={() => bestEffort(refresh(), "refreshing the rankings")} disabled={refreshing} className="rounded-full bg-white/10 px-3 py-1 text-xs">
          {t("refresh")}
        </button>
        {hasWinner ? (
          <button type="button" onClick={() => void navigate("/admin/ads?bias=1")} className="rounded-full bg-amber-400/20 px-3 py-1 text-xs text-amber-200">
            {t("moreLikeWinners")}
          </button>
        ) : null}
        {latest === undefined ? null : <span className="text-xs text-zinc-500">{t("cached", { time: formatDate(latest, "numericDateTime", locale) })}</span>}
      </div>
      {rankings.sampleSize > 0 && levers.length > 0 ? (
        <div className="rounded-xl border border-white/10 p-4">
          <h3 className="font-medium">{t("winning")}</h3>
          <p className="mb-3 text-xs text-zinc-500">{t("liftNote", { count: rankings.sampleSize })}</p>
          <div className="grid gap-4 md:grid-cols-2">
            {levers.map((lever) => (
              <div key={lever}>
                <p className="mb-1 text-xs uppercase text-zinc-400">{t(`levers.${lever}`)}</p>
                {rankings.levers[lever]?.map((row) => (
                  <div key={row.value} className="flex items-center gap-2 text-xs">
                    <span className="w-28 truncate">{row.value}</span>
                    <div className="h-2 flex-1 rounded bg-white/5">
                      <div className={`h-full rounded ${row.lift >= 0 ? "bg-emerald-400" : "bg-rose-400"}`} style={{ width: `${liftBarPercent(row.lift)}%` }} />
                    </div>
                    <span className="w-12 text-right"><LeftToRight>{`${row.lift >= 0 ? "+" : ""}${row.lift}%`}</LeftToRight></span>
                    <span className="w-10 text-right text-zinc-500">{row.count}</span>
                  </div>
                ))}
              </div>
            ))}
          </div>
        </div>
      ) : null}
      {rankings.variants.length === 0 ? (
        <p className="text-sm text-zinc-400">{t("empty")}</p>
      ) : (
        <ol className="flex flex-col gap-2">
          {rankings.variants.map((row, index) => (
            <li key={row.variantId} className="flex items-center gap-3 rounded-lg border border-white/10 p-2 text-sm" data-testid="ranking-row">
              <span className="w-6 text-right text-zinc-500">{index + 1}</span>
              {row.video === undefined ? <span className="h-16 w-9 rounded bg-zinc-800" /> : <video src={row.video} muted className="h-16 w-9 rounded bg-black object-cover" />}
              <div className="min-w-0 flex-1">
                <p className="text-xs text-zinc-400">
                  {row.hookType}
                  {index === 0 && row.score > 0 ? <span className="ml-2 text-amber-300">{t("top")}</span> : null}
                </p>
                <p className="truncate">{row.title || row.script || row.variantId}</p>
                <p className="text-xs text-zinc-400">
                  {row.perPlatform.map((figures) => (
                    <span key={figures.platform} className="mr-3">
                      {`${platformShort(figures.platform)} ${compactNumber(figures.views)}`}
                      {figures.reach === 0 ? <span className="text-amber-300">{` · 0 ${t("reach")}`}</span> : null}
                    </span>
                  ))}
                </p>
              </div>
              <div className="grid grid-cols-5 gap-3 text-right text-xs">
                <span>{`${compactNumber(row.views)} ${t("views")}`}</span>
                <span className={row.reach === 0 ? "text-amber-300" : ""}>{`${compactNumber(row.reach)} ${t("reach")}`}</span>
                <span>{`${row.engagementRate}% ${t("eng")}`}</span>
                <span>{row.spend > 0 ? `$${compactNumber(row.spend)} ${t("spend")}` : ""}</span>
                <span className="font-semibold">{compactNumber(row.score)}</span>
              </div>
            </li>
          ))}
        </ol>
      )}
    </section>
  );
}
