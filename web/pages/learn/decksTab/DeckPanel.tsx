// One deck on the "Decks" tab: its counters, practice, sharing, deletion, publishing and credential.
import { useEffect, useRef } from "react";
import { useConfirm } from "../../../dialog";
import { useTranslator } from "../../../i18n";
import { bestEffort } from "../../../logging";
import { CredentialPanel } from "../credential";
import { isStarterDeck, deckText } from "../decks";
import { deckStats, dueText } from "../schedule";
import type { LearnDeck } from "../learnTypes";
import type { SessionMode } from "../practice";
import { PublishPanel } from "./PublishPanel";
import { ShareControl } from "./ShareControl";
import { panel, primaryButton, quietButton } from "../styles";
import type { LearnState } from "../useLearn";

interface DeckPanelProps {
  deck: LearnDeck;
  learn: LearnState;
  /** Just added: scrolled into view and outlined, so the person sees where it went. */
  isNew: boolean;
  onPractise: (deck: LearnDeck, mode: SessionMode) => void;
}

function Counter({ label, value, isHighlighted = false }: { label: string; value: number; isHighlighted?: boolean }) {
  return (
    <div className={`rounded-xl px-3 py-2 ${isHighlighted ? "bg-amber-500/15 text-amber-300" : "bg-white/5 text-zinc-300"}`}>
      <div className="text-lg font-semibold tabular-nums">{value}</div>
      <div className="text-xs uppercase tracking-wider opacity-80">{label}</div>
    </div>
  );
}

export function DeckPanel({ deck, learn, isNew, onPractise }: DeckPanelProps) {
  const t = useTranslator("learn");
  const article = useRef<HTMLElement>(null);
  useEffect(() => {
    // jsdom has no scrolling; a browser always has it.
    if (isNew && typeof article.current?.scrollIntoView === "function") article.current.scrollIntoView({ block: "center", behavior: "smooth" });
  }, [isNew]);
  const stats = deckStats(deck, learn.nowMs);
  const subtitle = deckText(t, deck.id, "subtitle", deck.subtitle);
  const count = t("decks.cards", { count: stats.total });
  const record = learn.credentials[deck.id];
  const next =
    stats.due > 0
      ? ""
      : stats.nextDueAtMs === null
        ? t("decks.allCaughtUp")
        : t("decks.nextReview", { when: dueText(t, stats.nextDueAtMs, learn.nowMs) });
  const isOwn = !isStarterDeck(deck);

  const confirm = useConfirm();
  const remove = async () => {
    if (await confirm.ask(t("decks.confirmDelete"))) await learn.removeDeck(deck.id);
  };

  return (
    <article ref={article} data-new-deck={isNew ? "" : undefined} className={`${panel} relative flex flex-col gap-4 ${isNew ? "ring-2 ring-emerald-400/70" : ""}`} aria-label={deckText(t, deck.id, "title", deck.title)}>
      {confirm.dialog}
      <div className="flex items-start justify-between gap-3">
        <div className="min-w-0">
          <h2 className="text-lg font-medium">{deckText(t, deck.id, "title", deck.title)}</h2>
          <p className="text-sm text-zinc-400">{subtitle ? `${subtitle} · ${count}` : count}</p>
        </div>
        <div className="flex shrink-0 items-center gap-2">
          <ShareControl deck={deck} />
          {isOwn ? (
            <button type="button" className={quietButton} onClick={() => bestEffort(remove(), "deleting a deck")}>
              {t("decks.delete")}
            </button>
          ) : null}
        </div>
      </div>
      <div className="grid grid-cols-3 gap-2">
        <Counter label={t("decks.newCount")} value={stats.fresh} />
        <Counter label={t("decks.due")} value={stats.due} isHighlighted={stats.due > 0} />
        <Counter label={t("decks.learned")} value={stats.learned} />
      </div>
      <div className="flex flex-wrap items-center justify-between gap-3">
        <p className="text-sm text-zinc-500">{next}</p>
        {stats.due > 0 ? (
          <button type="button" className={primaryButton} onClick={() => onPractise(deck, "due")}>
            {t("decks.practiceDue", { count: stats.due })}
          </button>
        ) : (
          <button type="button" className={primaryButton} disabled={stats.total === 0} onClick={() => onPractise(deck, "ahead")}>
            {t("decks.reviewAhead")}
          </button>
        )}
      </div>
      {isOwn ? <PublishPanel deck={deck} learn={learn} /> : null}
      {stats.mastered || record?.status === "earned" ? (
        <CredentialPanel deck={deck} learn={learn} score={stats.mastery} place="deck" />
      ) : null}
    </article>
  );
}
