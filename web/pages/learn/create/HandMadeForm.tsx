// "Create a deck" by hand: a title and cards added one by one.
import { useState } from "react";
import { useTranslator } from "../../../i18n";
import { cardFromEntry, emptyEntry, type CardEntry } from "./handMadeCard";
import type { LearnCard, LearnDeck, QuestionKind } from "../learnTypes";
import { newId } from "../newId";
import { freshCard } from "../schedule";
import { errorText, field, label, panel, primaryButton, quietButton } from "../styles";
import { reportFailure } from "../../../logging";

const kKinds: readonly QuestionKind[] = ["short", "mcq", "numeric"];
// City names, the same in every language the page speaks.
const kOptionsExample = ["*Paris", "Lyon", "Nice", "Marseille"].join("\n");

export function HandMadeForm({ onAdd }: { onAdd: (deck: LearnDeck) => Promise<void> }) {
  const t = useTranslator("learn");
  const [title, setTitle] = useState("");
  const [entry, setEntry] = useState<CardEntry>(emptyEntry);
  const [cards, setCards] = useState<LearnCard[]>([]);
  const [error, setError] = useState<string | null>(null);
  const change = (patch: Partial<CardEntry>) => setEntry({ ...entry, ...patch });
  const isValid = cardFromEntry(entry, () => "q-check") !== null;

  const addCard = () => {
    const question = cardFromEntry(entry);
    if (question === null) return;
    setCards([...cards, freshCard(question, Date.now())]);
    setEntry({ ...emptyEntry, kind: entry.kind, topic: entry.topic });
  };

  const save = async () => {
    if (title.trim() === "") return setError(t("create.needTitle"));
    if (cards.length === 0) return setError(t("create.needCard"));
    setError(null);
    try {
      const now = Date.now();
      await onAdd({ id: newId("deck"), title: title.trim(), createdAt: now, cards });
      setTitle("");
      setCards([]);
      setEntry(emptyEntry);
    } catch (error) {
      reportFailure("HandMadeForm: save", error);
      setError(t("create.saveFailed"));
    }
  };

  return (
    <div className={`${panel} flex flex-col gap-4`}>
      <label>
        <span className={label}>{t("create.deckTitle")}</span>
        <input value={title} onChange={(event) => setTitle(event.target.value)} className={field} />
      </label>
      <div role="group" className="flex gap-2">
        {kKinds.map((kind) => (
          <button
            key={kind}
            type="button"
            aria-pressed={entry.kind === kind}
            onClick={() => change({ kind })}
            className={`rounded-full px-3 py-1.5 text-xs ${entry.kind === kind ? "bg-white text-black" : "border border-white/15 text-zinc-300"}`}
          >
            {t(`kinds.${kind}`)}
          </button>
        ))}
      </div>
      <label>
        <span className={label}>{t("create.question")}</span>
        <input value={entry.prompt} onChange={(event) => change({ prompt: event.target.value })} className={field} />
      </label>
      {entry.kind === "mcq" ? (
        <label>
          <span className={label}>{t("create.options")}</span>
          <textarea
            rows={4}
            value={entry.optionsText}
            placeholder={kOptionsExample}
            onChange={(event) => change({ optionsText: event.target.value })}
            className={field}
          />
        </label>
      ) : (
        <label>
          <span className={label}>{t("create.answer")}</span>
          <input
            value={entry.answer}
            inputMode={entry.kind === "numeric" ? "decimal" : "text"}
            onChange={(event) => change({ answer: event.target.value })}
            className={field}
          />
        </label>
      )}
      <label>
        <span className={label}>{t("create.topic")}</span>
        <input value={entry.topic} onChange={(event) => change({ topic: event.target.value })} className={field} />
      </label>
      <div>
        <button type="button" className={quietButton} disabled={!isValid} onClick={addCard}>
          {t("create.addCard")}
        </button>
      </div>
      {cards.length > 0 ? (
        <div className="flex flex-col gap-2">
          <p className="text-sm text-zinc-300">{t("create.added", { count: cards.length })}</p>
          <ul className="flex flex-col gap-1">
            {cards.map((card) => (
              <li key={card.question.id} className="flex items-center justify-between gap-3 text-sm text-zinc-400">
                <span className="min-w-0 truncate">
                  <span className="mr-2 text-xs uppercase tracking-wider text-zinc-500">{t(`kinds.${card.question.kind}`)}</span>
                  {card.question.prompt}
                </span>
                <button
                  type="button"
                  className={quietButton}
                  onClick={() => setCards(cards.filter((kept) => kept !== card))}
                >
                  {t("create.remove")}
                </button>
              </li>
            ))}
          </ul>
        </div>
      ) : null}
      <div>
        <button type="button" className={primaryButton} onClick={() => void save()}>
          {t("create.save")}
        </button>
      </div>
      {error ? <p className={errorText}>{error}</p> : null}
    </div>
  );
}
