// "Ready-to-import decks": the catalog, each entry importable unless a deck with its id is in the list.
import { useState } from "react";
import { useTranslator } from "../../../i18n";
import { catalogDecks, importCatalogDeck, type CatalogDeck, deckText } from "../decks";
import type { LearnDeck } from "../learnTypes";
import { panel, primaryButton, quietButton } from "../styles";
import type { LearnState } from "../useLearn";

const kPreviewSize = 3;

interface CatalogListProps {
  decks: LearnDeck[];
  learn: LearnState;
  onAdd: (deck: LearnDeck) => Promise<void>;
}

function CatalogEntry({ entry, isImported, onImport }: { entry: CatalogDeck; isImported: boolean; onImport: () => void }) {
  const t = useTranslator("learn");
  const [isPreviewing, setPreviewing] = useState(false);
  const rest = entry.questions.length - kPreviewSize;
  return (
    <li className={`${panel} flex flex-col gap-2`}>
      <div className="flex items-start justify-between gap-3">
        <div className="min-w-0">
          <h3 className="font-medium">{deckText(t, entry.id, "title", entry.title)}</h3>
          <p className="text-sm text-zinc-400">
            {deckText(t, entry.id, "subtitle", entry.subtitle)} · {t("decks.cards", { count: entry.questions.length })}
          </p>
        </div>
        {isImported ? (
          <span className="shrink-0 rounded-full bg-emerald-500/15 px-3 py-1 text-xs text-emerald-300">{t("library.imported")}</span>
        ) : (
          <button type="button" className={`${primaryButton} shrink-0`} onClick={onImport}>
            {t("library.import")}
          </button>
        )}
      </div>
      <p className="text-sm text-zinc-300">{deckText(t, entry.id, "desc", entry.description)}</p>
      <div>
        <button type="button" className={quietButton} onClick={() => setPreviewing(!isPreviewing)}>
          {isPreviewing ? t("library.hide") : t("library.preview")}
        </button>
      </div>
      {isPreviewing ? (
        <ul className="flex flex-col gap-1 text-sm text-zinc-400">
          {entry.questions.slice(0, kPreviewSize).map((question) => (
            <li key={question.id}>
              <span className="mr-2 text-xs uppercase tracking-wider text-zinc-500">{t(`kinds.${question.kind}`)}</span>
              {question.prompt}
            </li>
          ))}
          {rest > 0 ? <li className="text-zinc-500">{t("library.more", { count: rest })}</li> : null}
        </ul>
      ) : null}
    </li>
  );
}

export function CatalogList({ decks, learn, onAdd }: CatalogListProps) {
  const t = useTranslator("learn");
  const present = new Set(decks.map((deck) => deck.id));
  return (
    <div className="flex flex-col gap-3">
      <h2 className="text-base font-medium">{t("library.catalogHeading")}</h2>
      <ul className="flex flex-col gap-3">
        {catalogDecks.map((entry) => (
          <CatalogEntry
            key={entry.id}
            entry={entry}
            isImported={present.has(entry.id)}
            onImport={() => void onAdd(importCatalogDeck(entry, learn.renewClock()))}
          />
        ))}
      </ul>
    </div>
  );
}
