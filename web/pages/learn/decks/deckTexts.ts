// The titles, subtitles and descriptions of the starter and catalog decks follow the interface language;
// any other deck shows what it stores. Deck ids become group keys ("cat-french-basics" → catFrenchBasics).
import type { Translator } from "../../../i18n";
import { catalogDecks } from "./catalogDecks";
import { starterDeckSources } from "./starterDecks";

export type DeckField = "title" | "subtitle" | "desc";

function groupKey(deckId: string): string {
  return deckId.replace(/-([a-z0-9])/g, (_, next: string) => next.toUpperCase());
}

// The page's own English, taken from the deck data, for a key the locale's table does not resolve.
const englishFallback: ReadonlyMap<string, string> = new Map(
  [
    ...starterDeckSources.map((deck) => ({ ...deck, description: undefined })),
    ...catalogDecks,
  ].flatMap((deck) => [
    [`decksText.${groupKey(deck.id)}.title`, deck.title],
    [`decksText.${groupKey(deck.id)}.subtitle`, deck.subtitle],
    ...(deck.description ? [[`decksText.${groupKey(deck.id)}.desc`, deck.description] as const] : []),
  ]),
);

const fixedIds: ReadonlySet<string> = new Set([...starterDeckSources, ...catalogDecks].map((deck) => deck.id));

export function deckText(t: Translator, deckId: string, field: DeckField, stored: string | undefined): string {
  if (!fixedIds.has(deckId)) return stored ?? "";
  const key = `decksText.${groupKey(deckId)}.${field}`;
  const translated = t.raw(key);
  if (typeof translated === "string") return translated;
  return englishFallback.get(key) ?? key;
}
