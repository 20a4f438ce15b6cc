// The deck list in metadata: seeding, keeping what is readable, and the list operations that save.
import { beforeEach, describe, expect, it } from "vitest";
import { importCatalogDeck, catalogDecks } from "./catalogDecks";
import { deleteDeck, kDecksKey, loadDecks, restoreStarterDecks, upsertDeck, type MetaStore } from "./deckStore";
import type { LearnDeck } from "../learnTypes";
import { starterDecks } from "./starterDecks";

const now = 1_700_000_000_000;

class MemoryMeta implements MetaStore {
  readonly values = new Map<string, string>();
  writes = 0;
  getMeta(key: string) {
    return Promise.resolve(this.values.get(key) ?? "");
  }
  setMeta(key: string, value: string) {
    this.writes += 1;
    this.values.set(key, value);
    return Promise.resolve();
  }
  decks(): LearnDeck[] {
    return JSON.parse(this.values.get(kDecksKey) ?? "null") as LearnDeck[];
  }
}

const ownDeck: LearnDeck = {
  id: "deck-own",
  title: "Mine",
  createdAt: 5,
  cards: [{ question: { id: "q-1", kind: "short", prompt: "Hi?", answer: "hi" }, review: { ef: 2.5, reps: 0, intervalDays: 0, dueAtMs: 5 } }],
};

let store: MemoryMeta;
beforeEach(() => {
  store = new MemoryMeta();
});

describe("loadDecks", () => {
  it.each([
    ["a missing key", undefined],
    ["an empty text", ""],
    ["broken JSON", "[{"],
    ["an object", '{"id":"x"}'],
    ["an empty list", "[]"],
    ["a list of nothing readable", '[1, null, {"id": 3}]'],
  ])("seeds the three starter decks for %s and writes them back", async (_case, stored) => {
    if (stored !== undefined) store.values.set(kDecksKey, stored);
    const decks = await loadDecks(now, store);
    expect(decks.map((deck) => [deck.id, deck.cards.length, deck.seeded])).toEqual([
      ["seed-spanish-101", 10, true],
      ["seed-general-knowledge", 8, true],
      ["seed-world-capitals", 7, true],
    ]);
    expect(decks.every((deck) => deck.createdAt === now && deck.cards.every((card) => card.review.dueAtMs === now))).toBe(true);
    expect(store.decks()).toEqual(decks);
  });

  it("drops elements that are not decks and cards that are not cards, and keeps the rest without seeding", async () => {
    const brokenCard = { question: { id: "q-2", prompt: "no kind" }, review: ownDeck.cards[0]!.review };
    store.values.set(kDecksKey, JSON.stringify([42, { ...ownDeck, cards: [...ownDeck.cards, brokenCard, "x"] }, { title: "no id" }]));
    const decks = await loadDecks(now, store);
    expect(decks).toEqual([ownDeck]);
    expect(store.writes).toBe(0);
  });
});

describe("the list operations", () => {
  it("replaces a deck in place, appends a new one, and deletes by id, saving each time", async () => {
    const starters = starterDecks(now);
    const renamed = { ...starters[1]!, title: "Renamed" };
    const replaced = await upsertDeck(starters, renamed, store);
    expect(replaced.map((deck) => deck.title)).toEqual(["Spanish — Everyday Words", "Renamed", "World Capitals"]);
    const appended = await upsertDeck(replaced, ownDeck, store);
    expect(store.decks().map((deck) => deck.id)).toEqual([...starters.map((deck) => deck.id), "deck-own"]);
    await deleteDeck(appended, "seed-general-knowledge", store);
    expect(store.decks().map((deck) => deck.id)).toEqual(["seed-spanish-101", "seed-world-capitals", "deck-own"]);
  });

  it("deleting every deck leaves an empty list, and the next load seeds again", async () => {
    await deleteDeck([ownDeck], "deck-own", store);
    expect(store.decks()).toEqual([]);
    expect((await loadDecks(now, store)).length).toBe(3);
  });

  it("restores only missing starter decks, fresh, and writes nothing when none is missing", async () => {
    const [spanish] = starterDecks(1);
    const restored = await restoreStarterDecks([ownDeck, spanish!], now, store);
    expect(restored.map((deck) => deck.id)).toEqual(["deck-own", "seed-spanish-101", "seed-general-knowledge", "seed-world-capitals"]);
    expect(restored[1]!.createdAt).toBe(1);
    expect(restored[2]!.cards.every((card) => card.review.dueAtMs === now)).toBe(true);
    store.writes = 0;
    expect(await restoreStarterDecks(restored, now, store)).toEqual(restored);
    expect(store.writes).toBe(0);
  });
});

describe("the catalog", () => {
  const kinds = (entry: (typeof catalogDecks)[number]) =>
    ["short", "mcq", "numeric"].map((kind) => entry.questions.filter((question) => question.kind === kind).length);

  it.each([
    ["cat-french-basics", [10, 3, 0]],
    ["cat-german-basics", [10, 3, 0]],
    ["cat-italian-basics", [10, 3, 0]],
    ["cat-japanese-hiragana", [10, 3, 0]],
    ["cat-spanish-verbs", [10, 2, 0]],
    ["cat-sat-vocab", [2, 12, 0]],
    ["cat-world-capitals-plus", [10, 4, 0]],
    ["cat-science-basics", [3, 5, 4]],
  ])("%s holds text, choice and number cards %j with unique ids and sound choices", (id, counts) => {
    const entry = catalogDecks.find((candidate) => candidate.id === id)!;
    expect(kinds(entry)).toEqual(counts);
    expect(new Set(entry.questions.map((question) => question.id)).size).toBe(entry.questions.length);
    for (const question of entry.questions.filter((candidate) => candidate.kind === "mcq")) {
      expect(question.answer).toBeLessThan(question.options!.length);
    }
  });

  it("imports an entry as a fresh, unseeded deck under the entry's id", () => {
    const deck = importCatalogDeck(catalogDecks[0]!, now);
    expect(deck).toMatchObject({ id: "cat-french-basics", title: "French — Everyday Words", subtitle: "EN → FR · vocabulary", createdAt: now });
    expect(deck.seeded).toBeUndefined();
    expect(deck.cards.every((card) => card.review.ef === 2.5 && card.review.dueAtMs === now)).toBe(true);
  });
});
