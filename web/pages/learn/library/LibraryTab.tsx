// The "Library" tab: community decks, a pasted code, and the ready-made catalog.
import { useTranslator } from "../../../i18n";
import { CatalogList } from "./CatalogList";
import { CodeImport } from "./CodeImport";
import { CommunitySection } from "./CommunitySection";
import type { LearnDeck } from "../learnTypes";
import type { LearnState } from "../useLearn";

interface LibraryTabProps {
  learn: LearnState;
  decks: LearnDeck[];
  /** Adds the deck and opens the Decks tab. */
  onAdd: (deck: LearnDeck) => Promise<void>;
  /** Adds the deck and stays here. */
  onKeep: (deck: LearnDeck) => Promise<void>;
}

export function LibraryTab({ learn, decks, onAdd, onKeep }: LibraryTabProps) {
  const t = useTranslator("learn");
  return (
    <section className="flex flex-col gap-6">
      <p className="text-sm text-zinc-400">{t("library.hint")}</p>
      <CommunitySection onAdd={onAdd} />
      <CodeImport onAdd={onKeep} />
      <CatalogList decks={decks} learn={learn} onAdd={onAdd} />
    </section>
  );
}
