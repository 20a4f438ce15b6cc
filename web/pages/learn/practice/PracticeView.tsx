// A practice session on screen: each card's answer phase and rate phase, then the summary.
import { useState } from "react";
import { useHasAuthToken } from "../../../api";
import { useTranslator } from "../../../i18n";
import type { LearnDeck, LearnQuestion } from "../learnTypes";
import { currentCard, rateCard, skipCard, submitAnswer, type PracticeSession } from "./practiceSession";
import { SessionSummary } from "./SessionSummary";
import { canSpeakAnswers, expectedText, SpokenPanel } from "../spoken";
import { field, panel, primaryButton, quietButton } from "../styles";
import type { LearnState } from "../useLearn";

interface PracticeViewProps {
  session: PracticeSession;
  deck: LearnDeck | undefined;
  learn: LearnState;
  onChange: (session: PracticeSession) => void;
  onLeave: () => void;
}

interface PhaseProps {
  question: LearnQuestion;
  session: PracticeSession;
  onChange: (next: PracticeSession) => void;
}

const kRatings = [0, 1, 2, 3, 4, 5] as const;

function AnswerPhase({ question, session, onChange }: PhaseProps) {
  const t = useTranslator("learn");
  const isSignedIn = useHasAuthToken();
  const [typed, setTyped] = useState("");
  const [picked, setPicked] = useState<number | null>(null);
  const [isSpeaking, setSpeaking] = useState(false);
  const isChoice = question.kind === "mcq";
  const expected = expectedText(question);
  const maySpeak = isSignedIn && canSpeakAnswers() && question.kind !== "numeric" && expected !== "";

  return (
    <div className="flex flex-col gap-4">
      {isChoice ? (
        <div className="grid gap-2 sm:grid-cols-2">
          {(question.options ?? []).map((option, index) => (
            <button
              key={`${index}-${option}`}
              type="button"
              aria-pressed={picked === index}
              onClick={() => setPicked(index)}
              className={`rounded-xl border px-4 py-3 text-left text-sm ${picked === index ? "border-white bg-white/10" : "border-white/10 hover:border-white/30"}`}
            >
              {option}
            </button>
          ))}
        </div>
      ) : (
        <input
          autoFocus
          value={typed}
          inputMode={question.kind === "numeric" ? "decimal" : "text"}
          aria-label={t("practice.placeholder")}
          placeholder={isSpeaking ? t("practice.typeInstead") : t("practice.placeholder")}
          onChange={(event) => setTyped(event.target.value)}
          onKeyDown={(event) => {
            // Enter submits what is there, blank included: a blank answer is simply wrong.
            if (event.key === "Enter") onChange(submitAnswer(session, typed));
          }}
          className={field}
        />
      )}
      {isSpeaking ? (
        <SpokenPanel
          expected={expected}
          onResult={(transcript, isRight) => {
            setTyped(transcript);
            onChange(submitAnswer(session, isRight ? (isChoice ? Number(question.answer) : expected) : transcript, transcript));
          }}
        />
      ) : null}
      <div className="flex flex-wrap gap-2">
        <button
          type="button"
          className={primaryButton}
          disabled={isChoice ? picked === null : typed.trim() === ""}
          onClick={() => onChange(submitAnswer(session, isChoice ? picked : typed))}
        >
          {t("practice.check")}
        </button>
        <button type="button" className={quietButton} onClick={() => onChange(skipCard(session))}>
          {t("practice.skip")}
        </button>
        {maySpeak ? (
          <button type="button" className={quietButton} aria-pressed={isSpeaking} onClick={() => setSpeaking(!isSpeaking)}>
            {t("practice.speak")}
          </button>
        ) : null}
      </div>
    </div>
  );
}

function RatePhase({ question, session, onChange }: PhaseProps) {
  const t = useTranslator("learn");
  const last = session.last;
  if (last === null) return null;
  const isChoice = question.kind === "mcq";
  return (
    <div className="flex flex-col gap-4">
      {isChoice ? (
        <div className="grid gap-2 sm:grid-cols-2">
          {(question.options ?? []).map((option, index) => {
            const isRight = index === question.answer;
            const isWrongPick = !isRight && last.given === index;
            return (
              <div
                key={`${index}-${option}`}
                data-mark={isRight ? "right" : isWrongPick ? "wrong" : undefined}
                className={`rounded-xl border px-4 py-3 text-sm ${isRight ? "border-emerald-500/60 bg-emerald-500/10 text-emerald-200" : isWrongPick ? "border-red-500/60 bg-red-500/10 text-red-200" : "border-white/10 text-zinc-500"}`}
              >
                {option}
              </div>
            );
          })}
        </div>
      ) : null}
      <div className="flex flex-col gap-1">
        <p className={`text-base font-medium ${last.correct ? "text-emerald-300" : "text-amber-300"}`}>
          {last.correct ? t("practice.correct") : t("practice.notQuite")}
        </p>
        {!last.correct || !isChoice ? (
          <p className="text-sm text-zinc-300">{t("practice.answer", { answer: expectedText(question) })}</p>
        ) : null}
        {last.heard !== undefined ? <p className="text-sm text-zinc-400">{t("practice.heard", { heard: last.heard })}</p> : null}
      </div>
      <div className="flex flex-col gap-2">
        <p className="text-sm text-zinc-400">{t("practice.howWell")}</p>
        <div className="grid grid-cols-3 gap-2 sm:grid-cols-6">
          {kRatings.map((rating) => (
            <button
              key={rating}
              type="button"
              onClick={() => onChange(rateCard(session, rating))}
              className="flex flex-col items-center rounded-xl border border-white/10 px-2 py-2 text-sm hover:border-white/40"
            >
              <span className="text-lg font-semibold tabular-nums">{rating}</span>
              <span className="text-xs text-zinc-400">{t(`practice.ratings.r${rating}`)}</span>
            </button>
          ))}
        </div>
      </div>
    </div>
  );
}

export function PracticeView({ session, deck, learn, onChange, onLeave }: PracticeViewProps) {
  const t = useTranslator("learn");
  const card = currentCard(session);
  if (deck === undefined || session.phase === "done" || card === undefined) {
    return <SessionSummary session={session} deck={deck} learn={learn} onLeave={onLeave} />;
  }
  const count = session.batch.length;
  return (
    <section className={`${panel} flex flex-col gap-5`}>
      <div className="flex items-center justify-between gap-3 text-sm text-zinc-400">
        <span>{t("practice.cardOf", { index: session.index + 1, count })}</span>
        <button type="button" className={quietButton} onClick={onLeave}>
          {t("practice.end")}
        </button>
      </div>
      <div className="h-1 overflow-hidden rounded-full bg-white/10">
        <div className="h-full bg-white transition-all" style={{ width: `${(session.index / count) * 100}%` }} />
      </div>
      <div className="flex flex-col gap-2">
        {card.question.topic ? (
          <span className="text-xs uppercase tracking-wider text-zinc-500">{card.question.topic}</span>
        ) : null}
        <h2 className="text-xl font-medium">{card.question.prompt}</h2>
      </div>
      {session.phase === "answer" ? (
        <AnswerPhase key={card.question.id} question={card.question} session={session} onChange={onChange} />
      ) : (
        <RatePhase question={card.question} session={session} onChange={onChange} />
      )}
    </section>
  );
}
