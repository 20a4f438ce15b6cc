// The deck list on the device: one JSON value under "learn_decks", rewritten after every change.
import { readStoredJson, writeStoredJson, type MetaStore } from "../../../storage";
import { localStore } from "../../../memory";
import type { LearnDeck } from "../learnTypes";
import { starterDecks } from "./starterDecks";
import { storedDeck } from "./storedRecords";

export const kDecksKey = "learn_decks";

export type { MetaStore };

export function saveDecks(decks: readonly LearnDeck[], store: MetaStore = localStore): Promise<void> {
  return writeStoredJson(store, kDecksKey, decks);
}

function decksOf(value: unknown): LearnDeck[] {
  return Array.isArray(value) ? value.map(storedDeck).filter((deck) => deck !== null) : [];
}

// Elements that are not decks (and cards that are not cards) are dropped; the starter decks come only
// when nothing readable is left, so a single broken entry never wipes a user's own decks.
export async function loadDecks(nowMs: number, store: MetaStore = localStore): Promise<LearnDeck[]> {
  const kept = await readStoredJson(store, kDecksKey, decksOf, "deckStore: loadDecks");
  if (kept.length > 0) return kept;
  const seeded = starterDecks(nowMs);
  await saveDecks(seeded, store);
  return seeded;
}

export async function upsertDeck(decks: readonly LearnDeck[], deck: LearnDeck, store: MetaStore = localStore) {
  const at = decks.findIndex((candidate) => candidate.id === deck.id);
  const next = at < 0 ? [...decks, deck] : decks.map((candidate, index) => (index === at ? deck : candidate));
  await saveDecks(next, store);
  return next;
}

export async function deleteDeck(decks: readonly LearnDeck[], deckId: string, store: MetaStore = localStore) {
  const next = decks.filter((deck) => deck.id !== deckId);
  await saveDecks(next, store);
  return next;
}

export async function restoreStarterDecks(decks: readonly LearnDeck[], nowMs: number, store: MetaStore = localStore) {
  const present = new Set(decks.map((deck) => deck.id));
  const missing = starterDecks(nowMs).filter((deck) => !present.has(deck.id));
  if (missing.length === 0) return [...decks];
  const next = [...decks, ...missing];
  await saveDecks(next, store);
  return next;
}

export function isStarterDeck(deck: LearnDeck): boolean {
  return deck.seeded === true;
}
