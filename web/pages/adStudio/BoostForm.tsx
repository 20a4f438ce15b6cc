// The boost form of a Facebook post: budget, goal, audience, countries, ages and interests.
import { useState } from "react";
import { useConfirm } from "../../dialog";
import { useTranslator } from "../../i18n";
import { bestEffort, reportDropped } from "../../logging";
import { loadedOr, pause, useLoad } from "../shared";
import { studioJson, studioSend } from "./adStudioApi";
import { text } from "./adStudioRecords";
import {
  boostBody,
  boostGenders,
  boostGoals,
  defaultBoost,
  launchMarkets,
  oldestAge,
  otherMarkets,
  readInterests,
  youngestAge,
  type Interest,
  type PublishedPost,
} from "./adsRecords";
import { compactNumber } from "./studioFormat";
import { isRecord } from "../../decode";

const searchDelayMs = 300;
const goalTextKey = { engagement: "engagement", interactions: "interactions", awareness_views: "awarenessViews", awareness_audience: "awarenessAudience" } as const;

const kNoInterests: Interest[] = [];

// Asks once the typing has paused; a failed search finds nothing.
async function searchInterests(term: string, signal: AbortSignal): Promise<Interest[]> {
  await pause(searchDelayMs, signal);
  const answer = await studioJson(`/ads/interests?search=${encodeURIComponent(term)}&limit=10`, signal).catch(
    reportDropped("BoostForm: searching interests", null),
  );
  return readInterests(answer).slice(0, 10);
}

function useInterestSearch(search: string): Interest[] {
  const term = search.trim();
  const isSearching = term.length >= 2;
  const { load } = useLoad(isSearching ? (signal) => searchInterests(term, signal) : null, [term]);
  return isSearching ? loadedOr(load, kNoInterests) : kNoInterests;
}

export function BoostForm({ post, accountId, hasAds, onClose, onCreated }: { post: PublishedPost; accountId: string; hasAds: boolean; onClose: () => void; onCreated: () => Promise<void> }) {
  const t = useTranslator("adsPanel");
  const confirm = useConfirm();
  const [choice, setChoice] = useState(defaultBoost);
  const [search, setSearch] = useState("");
  const [chosen, setChosen] = useState<Interest[]>([]);
  const [status, setStatus] = useState("");
  const found = useInterestSearch(search);
  const set = (change: Partial<typeof choice>) => setChoice((current) => ({ ...current, ...change }));
  const toggleCountry = (code: string) =>
    set({ countries: choice.countries.includes(code) ? choice.countries.filter((kept) => kept !== code) : [...choice.countries, code] });

  const create = async () => {
    if (accountId === "") {
      await confirm.tell(t("selectAccountFirst"));
      return;
    }
    const question = `${hasAds ? `${t("alreadyHasAds")} ` : ""}${choice.active ? t("confirmActiveAd", { budget: choice.budget }) : t("confirmPausedAd")}`;
    if (!(await confirm.ask(question))) return;
    const answer = await studioSend("POST", "/ads/boost", boostBody(post, accountId, { ...choice, interests: chosen.map((interest) => interest.id) }));
    if (answer.ok) {
      setStatus("");
      await onCreated();
      return;
    }
    const holder = isRecord(answer.answer) && isRecord(answer.answer.ayrshare) ? answer.answer.ayrshare : {};
    setStatus(t("failed", { msg: text(holder, "message") || "error" }));
  };

  return (
    <div className="flex flex-col gap-3 rounded-lg border border-white/10 bg-black/40 p-3 text-sm" data-testid="boost-form">
      {confirm.dialog}
      <label className="flex items-center gap-2">
        <span className="w-40 text-zinc-400">{t("budget")}</span>
        <input type="number" min={1} value={choice.budget} onChange={(event) => set({ budget: Math.max(1, Number(event.target.value) || 1) })} className="w-24 rounded bg-zinc-900 px-2 py-1" />
      </label>
      <label className="flex items-center gap-2">
        <span className="w-40 text-zinc-400">{t("goal")}</span>
        <select value={choice.goal} onChange={(event) => set({ goal: event.target.value as typeof choice.goal })} className="rounded bg-zinc-900 px-2 py-1">
          {boostGoals.map((goal) => (
            <option key={goal} value={goal}>
              {t(`goals.${goalTextKey[goal]}`)}
            </option>
          ))}
        </select>
      </label>
      <label className="flex items-center gap-2">
        <span className="w-40 text-zinc-400">{t("gender")}</span>
        <select value={choice.gender} onChange={(event) => set({ gender: event.target.value as typeof choice.gender })} className="rounded bg-zinc-900 px-2 py-1">
          {boostGenders.map((gender) => (
            <option key={gender} value={gender}>
              {t(`genders.${gender}`)}
            </option>
          ))}
        </select>
      </label>
      <div className="flex flex-col gap-1">
        <span className="text-zinc-400">{t("countries")}</span>
        <div className="flex flex-wrap gap-1">
          {[...launchMarkets, ...otherMarkets].map((code) => (
            <button
              key={code}
              type="button"
              aria-pressed={choice.countries.includes(code)}
              onClick={() => toggleCountry(code)}
              className={`rounded px-2 py-0.5 text-xs ${choice.countries.includes(code) ? "bg-sky-500/30 text-sky-100" : "bg-white/5 text-zinc-400"}`}
            >
              {(launchMarkets as readonly string[]).includes(code) ? `★ ${code}` : code}
            </button>
          ))}
        </div>
        <span className="text-xs text-zinc-500">
          {`${t("primaryMarket")} · ${choice.countries.length > 0 ? t("targeting", { codes: choice.countries.join(", ") }) : t("selectOne")}`}
        </span>
      </div>
      <div className="flex items-center gap-2">
        <span className="w-40 text-zinc-400">{t("age", { min: choice.minAge, max: choice.maxAge })}</span>
        <input type="range" aria-label={t("minAge")} min={youngestAge} max={oldestAge} value={choice.minAge} onChange={(event) => set({ minAge: Math.min(Number(event.target.value), choice.maxAge) })} />
        <input type="range" aria-label={t("maxAge")} min={youngestAge} max={oldestAge} value={choice.maxAge} onChange={(event) => set({ maxAge: Math.max(Number(event.target.value), choice.minAge) })} />
      </div>
      <div className="flex flex-col gap-1">
        <span className="text-zinc-400">{t("interests")}</span>
        <input value={search} onChange={(event) => setSearch(event.target.value)} aria-label={t("interests")} className="rounded bg-zinc-900 px-2 py-1" />
        {found.length > 0 ? (
          <ul className="flex flex-col gap-0.5 text-xs">
            {found.map((interest) => (
              <li key={interest.id}>
                <button
                  type="button"
                  onClick={() => setChosen((current) => (current.some((kept) => kept.id === interest.id) ? current : [...current, interest]))}
                  className="text-left hover:text-white"
                >
                  {`${interest.name} · ${interest.topic} · ${compactNumber(interest.lower)}–${compactNumber(interest.upper)}`}
                </button>
              </li>
            ))}
          </ul>
        ) : null}
        <div className="flex flex-wrap gap-1">
          {chosen.map((interest) => (
            <button key={interest.id} type="button" onClick={() => setChosen((current) => current.filter((kept) => kept.id !== interest.id))} className="rounded-full bg-white/10 px-2 py-0.5 text-xs">
              {`${interest.name} ×`}
            </button>
          ))}
        </div>
      </div>
      <label className="flex items-center gap-2">
        <input type="checkbox" checked={choice.active} onChange={(event) => set({ active: event.target.checked })} />
        <span>{t("startActive")}</span>
      </label>
      <div className="flex items-center gap-2">
        <button type="button" onClick={onClose} className="text-xs text-zinc-400 hover:text-white">
          {t("cancel")}
        </button>
        <button type="button" disabled={choice.countries.length === 0} onClick={() => bestEffort(create(), "creating a boost")} className="rounded-full bg-sky-500 px-3 py-1 text-xs text-black disabled:opacity-40">
          {choice.active ? t("createActive", { budget: choice.budget }) : t("createPaused")}
        </button>
        {status === "" ? null : <span className="text-xs text-rose-300">{status}</span>}
      </div>
    </div>
  );
}
