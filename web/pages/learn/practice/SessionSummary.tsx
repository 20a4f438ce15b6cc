// The end of a session: its score, the weak topics, and a credential when it was good enough. The
// finished deck is saved once, when the summary first shows.
import { useEffect, useRef } from "react";
import { useTranslator } from "../../../i18n";
import { CredentialPanel } from "../credential";
import type { LearnDeck } from "../learnTypes";
import { finishedDeck, type PracticeSession } from "./practiceSession";
import { panel, primaryButton } from "../styles";
import type { LearnState } from "../useLearn";

interface SessionSummaryProps {
  session: PracticeSession;
  deck: LearnDeck | undefined;
  learn: LearnState;
  onLeave: () => void;
}

const kCredentialShare = 0.8;

export function SessionSummary({ session, deck, learn, onLeave }: SessionSummaryProps) {
  const t = useTranslator("learn");
  const isSaved = useRef(false);
  const { score } = session;

  useEffect(() => {
    if (isSaved.current || deck === undefined || score === null) return;
    isSaved.current = true;
    void learn.saveDeck(finishedDeck(deck, session));
  }, [deck, learn, score, session]);

  if (deck === undefined || score === null) {
    return (
      <section className={`${panel} flex flex-col items-start gap-4`}>
        <p className="text-base">{t("decks.allCaughtUp")}</p>
        <button type="button" className={primaryButton} onClick={onLeave}>
          {t("practice.back")}
        </button>
      </section>
    );
  }
  const isEarned = learn.credentials[deck.id]?.status === "earned";
  return (
    <section className={`${panel} flex flex-col gap-4`}>
      <h2 className="text-lg font-medium">{t("practice.complete")}</h2>
      <div className="flex items-baseline gap-3">
        <span className="text-4xl font-semibold tabular-nums">{Math.round(score.pct * 100)}%</span>
        <span className="text-sm text-zinc-400">{t("practice.correctCount", { correct: score.correct, total: score.total })}</span>
      </div>
      <div className="flex flex-col gap-1">
        <h3 className="text-sm font-medium text-zinc-300">{t("practice.weakTopics")}</h3>
        {score.weakTopics.length === 0 ? (
          <p className="text-sm text-zinc-400">{t("practice.noWeakTopics")}</p>
        ) : (
          <ul className="flex flex-wrap gap-2">
            {score.weakTopics.map((weak) => (
              <li key={weak.topic} className="rounded-full bg-amber-500/15 px-3 py-1 text-xs text-amber-200">
                {weak.topic} · {weak.count}
              </li>
            ))}
          </ul>
        )}
      </div>
      <p className="text-sm text-zinc-500">{t("practice.scheduled")}</p>
      {score.pct >= kCredentialShare || isEarned ? (
        <CredentialPanel deck={deck} learn={learn} score={score.pct} place="summary" />
      ) : null}
      <div>
        <button type="button" className={primaryButton} onClick={onLeave}>
          {t("practice.back")}
        </button>
      </div>
    </section>
  );
}
