// "Generate with Quvo": the server writes a practice deck on a topic, within the page's time limit for
// a generation; leaving the page lets the request go.
import { useEffect, useRef, useState } from "react";
import { ApiError, getAccessToken } from "../../../api";
import { useTranslator } from "../../../i18n";
import { generateDeck, type GenerationLevel } from "../learnApi";
import type { LearnDeck } from "../learnTypes";
import { deckFromOutside } from "../exchange";
import { isPastLimit, kGenerationLimitMs, loadLimitSignal } from "../../shared";
import { field, label, panel, primaryButton } from "../styles";

const kCounts = [5, 10, 15, 20] as const;
const kLevels: readonly GenerationLevel[] = ["beginner", "intermediate", "advanced"];

type Message = "blank" | "signIn" | "noDeck" | "failed" | "tooLong";

export function GeneratorPanel({ onAdd }: { onAdd: (deck: LearnDeck) => Promise<void> }) {
  const t = useTranslator("learn");
  const [topic, setTopic] = useState("");
  const [count, setCount] = useState<number>(10);
  const [level, setLevel] = useState<GenerationLevel>("beginner");
  const [isBusy, setBusy] = useState(false);
  const [message, setMessage] = useState<Message | null>(null);
  const page = useRef<AbortController | null>(null);
  useEffect(() => {
    const controller = new AbortController();
    page.current = controller;
    return () => controller.abort();
  }, []);

  const generate = async () => {
    const wanted = topic.trim();
    if (wanted === "") return setMessage("blank");
    if (getAccessToken() === null) return setMessage("signIn");
    setBusy(true);
    setMessage(null);
    const signal = loadLimitSignal(page.current?.signal, kGenerationLimitMs);
    try {
      const answer = await generateDeck(wanted, count, level, signal);
      const title = typeof answer.title === "string" && answer.title.trim() !== "" ? answer.title : wanted;
      // Generated questions pass the same check as shared ones: a deck never holds an ungradable card.
      const deck = deckFromOutside(title, answer.questions, wanted, Date.now());
      if (deck === null) {
        setMessage("noDeck");
        return;
      }
      setTopic("");
      await onAdd(deck);
    } catch (error) {
      if (page.current?.signal.aborted) return;
      if (isPastLimit(signal)) setMessage("tooLong");
      else setMessage(error instanceof ApiError && error.status === 400 ? "noDeck" : "failed");
    } finally {
      if (!page.current?.signal.aborted) setBusy(false);
    }
  };

  return (
    <form
      className={`${panel} flex flex-col gap-4`}
      onSubmit={(event) => {
        event.preventDefault();
        if (!isBusy) void generate();
      }}
    >
      <div>
        <h2 className="text-base font-medium">{t("generator.heading")}</h2>
        <p className="text-sm text-zinc-400">{t("generator.hint")}</p>
      </div>
      <label>
        <span className={label}>{t("generator.topic")}</span>
        <input
          value={topic}
          disabled={isBusy}
          placeholder={t("generator.topicPlaceholder")}
          onChange={(event) => {
            setTopic(event.target.value);
            setMessage(null);
          }}
          className={field}
        />
      </label>
      <div className="flex flex-wrap gap-4">
        <label className="min-w-28">
          <span className={label}>{t("generator.cards")}</span>
          <select value={count} disabled={isBusy} onChange={(event) => setCount(Number(event.target.value))} className={field}>
            {kCounts.map((option) => (
              <option key={option} value={option}>
                {option}
              </option>
            ))}
          </select>
        </label>
        <label className="min-w-40">
          <span className={label}>{t("generator.level")}</span>
          <select
            value={level}
            disabled={isBusy}
            onChange={(event) => setLevel(event.target.value as GenerationLevel)}
            className={field}
          >
            {kLevels.map((option) => (
              <option key={option} value={option}>
                {t(`generator.levels.${option}`)}
              </option>
            ))}
          </select>
        </label>
      </div>
      <div>
        <button type="submit" className={primaryButton} disabled={isBusy || topic.trim() === ""}>
          {isBusy ? t("generator.running") : t("generator.action")}
        </button>
      </div>
      {message ? (
        <p className="flex flex-wrap items-center gap-3 text-sm text-amber-400" role="alert">
          {t(`generator.${message}`)}
          {message === "tooLong" ? (
            <button type="button" onClick={() => void generate()} className="rounded-full border border-white/20 px-3 py-0.5 text-white/80 hover:bg-white/10">
              {t("generator.tryAgain")}
            </button>
          ) : null}
        </p>
      ) : null}
    </form>
  );
}
