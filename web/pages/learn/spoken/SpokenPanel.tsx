// "Say the answer": speak, see the score per word, and the card is answered with what was heard.
import { useTranslator } from "../../../i18n";
import type { LearnQuestion } from "../learnTypes";
import { canRecordSpeech } from "./spokenAudio";
import { useSpokenAnswer } from "./useSpokenAnswer";

export const canSpeakAnswers = canRecordSpeech;

/** The text a spoken answer is scored against: the right option, or the expected text. */
export function expectedText(question: LearnQuestion): string {
  return question.kind === "mcq" ? (question.options?.[Number(question.answer)] ?? "") : String(question.answer);
}

interface SpokenPanelProps {
  expected: string;
  onResult: (transcript: string, isRight: boolean) => void;
}

function scoreColour(percent: number): string {
  if (percent >= 80) return "text-emerald-300";
  return percent >= 50 ? "text-amber-300" : "text-red-400";
}

export function SpokenPanel({ expected, onResult }: SpokenPanelProps) {
  const t = useTranslator("learn");
  const { state, toggle } = useSpokenAnswer(expected, (transcript, result) => onResult(transcript, result.ok));
  const button =
    state.phase === "recording"
      ? t("spoken.stop")
      : state.phase === "scoring"
        ? t("spoken.scoring")
        : state.phase === "idle"
          ? t("spoken.tap")
          : t("spoken.again");

  return (
    <div className="flex flex-col gap-3 rounded-xl border border-white/10 bg-white/5 p-4">
      <h3 className="text-sm font-medium">{t("spoken.heading")}</h3>
      <div>
        <button
          type="button"
          disabled={state.phase === "scoring"}
          onClick={toggle}
          className={`rounded-full px-4 py-2 text-sm font-medium ${state.phase === "recording" ? "bg-red-500 text-white" : "bg-white text-black"} disabled:opacity-50`}
        >
          {button}
        </button>
      </div>
      {state.phase === "problem" ? <p className="text-sm text-amber-400">{t(`spoken.${state.problem}`)}</p> : null}
      {state.phase === "scored" ? (
        <div className="flex flex-col gap-2">
          <span className={`text-2xl font-semibold tabular-nums ${scoreColour(Math.round(state.result.score * 100))}`}>
            {Math.round(state.result.score * 100)}%
          </span>
          <ul className="flex flex-wrap gap-2 text-sm">
            {state.result.words.map((word, index) => (
              <li
                key={`${index}-${word.target}`}
                title={word.heard === null ? t("spoken.notHeard") : t("spoken.heardWord", { heard: word.heard })}
                className={word.ok ? "text-emerald-300" : "text-red-400"}
              >
                {word.ok ? "✓" : "✗"} {word.target}
              </li>
            ))}
          </ul>
          <p className="text-sm text-zinc-400">{t("practice.heard", { heard: state.transcript })}</p>
          <p className="text-sm text-zinc-300">{state.result.ok ? t("spoken.nailed") : t("spoken.close")}</p>
        </div>
      ) : null}
    </div>
  );
}
