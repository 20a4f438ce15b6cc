// The "Library" tab: community decks, a pasted code, and the ready-made catalog.
import { useTranslator } from "../../i18n";
import { CatalogList } from "./CatalogList";
import { CodeImport } from "./CodeImport";
import { CommunitySection } from "./CommunitySection";
import type { LearnDeck } from "./learnTypes";
import type { LearnState } from "./useLearn";

interface LibraryTabProps {
  learn: LearnState;
  decks: LearnDeck[];
  onAdd: (deck: LearnDeck) => Promise<void>;
}

export function LibraryTab({ learn, decks, onAdd }: LibraryTabProps) {
  const t = useTranslator("learn");
  return (
    <section className="flex flex-col gap-6">
      <p className="text-sm text-zinc-400">{t("library.hint")}</p>
      <CommunitySection onAdd={onAdd} />
      <CodeImport onAdd={onAdd} />
      <CatalogList decks={decks} learn={learn} onAdd={onAdd} />
    </section>
  );
}
