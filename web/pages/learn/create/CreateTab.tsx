// The "Create" tab: a generated deck, or one built card by card.
import { useTranslator } from "../../../i18n";
import { GeneratorPanel } from "./GeneratorPanel";
import { HandMadeForm } from "./HandMadeForm";
import type { LearnDeck } from "../learnTypes";

/** `onAdd` adds a deck and shows it on the Decks tab. */
export function CreateTab({ onAdd }: { onAdd: (deck: LearnDeck) => Promise<void> }) {
  const t = useTranslator("learn");
  return (
    <section className="flex flex-col gap-6">
      <GeneratorPanel onAdd={onAdd} />
      <div className="flex items-center gap-3 text-xs uppercase tracking-wider text-zinc-500">
        <span className="h-px flex-1 bg-white/10" />
        {t("create.divider")}
        <span className="h-px flex-1 bg-white/10" />
      </div>
      <p className="text-sm text-zinc-400">{t("create.hint")}</p>
      <HandMadeForm onAdd={onAdd} />
    </section>
  );
}
