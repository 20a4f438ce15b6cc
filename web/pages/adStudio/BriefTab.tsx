// The Brief tab: levers, theme, formats and the bias switch describe a batch; Generate sends it to the
// render runner and opens Review once the batch is queued.
import { useEffect, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { useTranslator } from "../../i18n";
import { bestEffort } from "../../logging";
import { primaryButtonClass } from "../shared";
import { studioSend } from "./adStudioApi";
import { text } from "./adStudioRecords";
import { useAdStudio } from "./AdStudioStore";
import { LeverRow } from "./LeverRow";
import {
  adFormats,
  allLevers,
  autoLevers,
  comboCount,
  generateBody,
  maxBatch,
  variantCount,
  type AdFormat,
  type AdLever,
  type GenerationMode,
} from "./levers";
import { isRecord } from "../../decode";

const openReviewAfterMs = 1200;

function answerField(body: unknown, key: string): string {
  return isRecord(body) ? text(body, key) : "";
}

export function BriefTab() {
  const t = useTranslator("briefPanel");
  const navigate = useNavigate();
  const { revalidate } = useAdStudio();
  const [query] = useSearchParams();
  const [mode, setMode] = useState<GenerationMode>("explore");
  const [sampleSize, setSampleSize] = useState(8);
  const [levers, setLevers] = useState(autoLevers);
  const [theme, setTheme] = useState("");
  const [formats, setFormats] = useState<AdFormat[]>(["vertical"]);
  const [bias, setBias] = useState(query.get("bias") === "1");
  const [running, setRunning] = useState(false);
  const [lines, setLines] = useState<string[]>([]);
  const [openReview, setOpenReview] = useState(false);

  const combos = comboCount(levers);
  const count = variantCount(mode, combos, sampleSize);
  const capped = mode === "explore" && combos > maxBatch;

  useEffect(() => {
    if (!openReview) return;
    const timer = setTimeout(() => void navigate("/admin/ads/review"), openReviewAfterMs);
    return () => clearTimeout(timer);
  }, [openReview, navigate]);

  const generate = async () => {
    setRunning(true);
    setLines([t("progress.sending")]);
    const add = (line: string) => setLines((current) => [...current, line]);
    try {
      const answer = await studioSend("POST", "/generate", generateBody({ mode, count, theme, formats, biasToWinners: bias, levers }));
      if (answer.status === 202) {
        add(answerField(answer.answer, "message") || t("progress.started"));
        add(t("progress.openingReview"));
        bestEffort(revalidate(), "reloading the studio after a generation");
        setOpenReview(true);
      } else if (answer.status === 409) {
        add(answerField(answer.answer, "error") || t("progress.busy"));
      } else {
        add(`${t("progress.serverReturned")} ${answer.status}${answer.text === "" ? "" : `: ${answer.text}`}`);
      }
    } catch (error) {
      add(error instanceof Error ? error.message : String(error));
    } finally {
      setRunning(false);
    }
  };

  const toggleFormat = (format: AdFormat) =>
    setFormats((current) => (current.includes(format) ? current.filter((kept) => kept !== format) : [...current, format]));

  return (
    <section className="flex flex-col gap-5">
      <h2 className="text-lg font-semibold">{t("title")}</h2>
      <div className="flex flex-wrap items-center gap-3 text-sm">
        <span className="text-zinc-400">{t("mode.label")}</span>
        {(["explore", "sample"] as const).map((option) => (
          <button
            key={option}
            type="button"
            aria-pressed={mode === option}
            onClick={() => setMode(option)}
            className={`rounded-full px-3 py-1 ${mode === option ? "bg-white text-black" : "bg-white/5 text-zinc-300"}`}
          >
            {t(`mode.${option}`)}
          </button>
        ))}
        {mode === "sample" ? (
          <label className="flex items-center gap-2">
            <input type="range" min={1} max={maxBatch} value={sampleSize} onChange={(event) => setSampleSize(Number(event.target.value))} aria-label={t("mode.sampleSize")} />
            <span>{sampleSize}</span>
          </label>
        ) : null}
      </div>
      <p className="text-sm" data-testid="combo-line">
        {`${t("comboLine", { combos, count })}${capped ? ` ${t("capped")}` : ""}`}
      </p>
      <div className="flex flex-col gap-2">
        {(Object.keys(allLevers) as AdLever[]).map((lever) => (
          <LeverRow key={lever} lever={lever} setting={levers[lever]} onChange={(setting) => setLevers((current) => ({ ...current, [lever]: setting }))} />
        ))}
      </div>
      <label className="flex flex-col gap-1 text-sm">
        <span className="text-zinc-400">{t("theme")}</span>
        <input
          value={theme}
          onChange={(event) => setTheme(event.target.value)}
          placeholder={t("themePlaceholder")}
          className="rounded-md border border-white/10 bg-white/5 px-3 py-1.5"
        />
      </label>
      <div className="flex flex-wrap items-center gap-2 text-sm">
        <span className="text-zinc-400">{t("formats")}</span>
        {adFormats.map((format) => (
          <button
            key={format}
            type="button"
            aria-pressed={formats.includes(format)}
            onClick={() => toggleFormat(format)}
            className={`rounded-full px-3 py-1 ${formats.includes(format) ? "bg-sky-500/30 text-sky-100" : "bg-white/5 text-zinc-400"}`}
          >
            {format}
          </button>
        ))}
      </div>
      <label className="flex items-start gap-2 text-sm">
        <input type="checkbox" checked={bias} onChange={(event) => setBias(event.target.checked)} className="mt-1" />
        <span>
          <span className="block">{t("bias")}</span>
          <span className="block text-xs text-zinc-500">{t("biasNote")}</span>
        </span>
      </label>
      <div>
        <button type="button" disabled={running || count < 1} onClick={() => void generate()} className={primaryButtonClass}>
          {t("generateN", { count })}
        </button>
      </div>
      {lines.length > 0 ? (
        <ul className="flex flex-col gap-1 text-sm text-zinc-300" data-testid="brief-progress">
          {lines.map((line, index) => (
            <li key={index}>{line}</li>
          ))}
        </ul>
      ) : null}
    </section>
  );
}
