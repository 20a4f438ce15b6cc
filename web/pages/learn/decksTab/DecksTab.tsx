// The "Decks" tab: one panel per deck, "Restore starter decks", or the empty state.
import { useTranslator } from "../../../i18n";
import { EmptyState } from "../../shared";
import { DeckPanel } from "./DeckPanel";
import type { LearnDeck } from "../learnTypes";
import type { SessionMode } from "../practice";
import { quietButton } from "../styles";
import type { LearnState } from "../useLearn";

interface DecksTabProps {
  learn: LearnState;
  decks: LearnDeck[];
  /** The deck just added, shown in view and marked. */
  newDeckId: string | null;
  onPractise: (deck: LearnDeck, mode: SessionMode) => void;
  onCreate: () => void;
}

export function DecksTab({ learn, decks, newDeckId, onPractise, onCreate }: DecksTabProps) {
  const t = useTranslator("learn");
  return (
    <section className="flex flex-col gap-4">
      {decks.length === 0 ? (
        <EmptyState
          title={t("decks.emptyTitle")}
          description={t("decks.emptyDescription")}
          action={{ label: t("decks.emptyAction"), onClick: onCreate }}
        />
      ) : (
        decks.map((deck) => <DeckPanel key={deck.id} deck={deck} learn={learn} isNew={deck.id === newDeckId} onPractise={onPractise} />)
      )}
      <div>
        <button type="button" className={quietButton} onClick={() => void learn.restoreStarters()}>
          {t("decks.restore")}
        </button>
      </div>
    </section>
  );
}
