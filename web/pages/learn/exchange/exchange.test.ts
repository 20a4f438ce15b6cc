// Decks from outside: codes, and the question check every import passes.
import { describe, expect, it } from "vitest";
import type { LearnDeck } from "../learnTypes";
import { sanitizeQuestion } from "./sanitizeQuestion";
import { freshCard } from "../schedule";
import { decodeShareCode, encodeShareCode } from "./shareCode";

const now = 1_700_000_000_000;
const makeId = () => "q-new";

const deck: LearnDeck = {
  id: "deck-1",
  title: "¡hola! の deck",
  subtitle: "mine",
  createdAt: 1,
  cards: [
    { question: { id: "a", kind: "short", prompt: "“hello” の", answer: "¡hola!", accept: ["hola"], topic: "greetings" }, review: { ef: 1.9, reps: 3, intervalDays: 9, dueAtMs: 2 } },
    freshCard({ id: "b", kind: "mcq", prompt: "Pick", options: ["x", "y"], answer: 1 }, 1),
    freshCard({ id: "c", kind: "numeric", prompt: "How many?", answer: 7, tolerance: 0.5 }, 1),
  ],
};

describe("deck codes", () => {
  it("carry the title and questions through, non-ASCII included, with new ids and fresh states", () => {
    const code = encodeShareCode(deck);
    expect(code).toMatch(/^QUVOLEARN1:[A-Za-z0-9_-]+$/);
    const decoded = decodeShareCode(code, now)!;
    expect(decoded).toMatchObject({ title: "¡hola! の deck", subtitle: "imported", createdAt: now });
    expect(decoded.id).toMatch(/^deck-/);
    expect(decoded.cards.map((c) => ({ ...c.question, id: "" }))).toEqual(deck.cards.map((c) => ({ ...c.question, id: "" })));
    expect(decoded.cards.every((c) => c.question.id.startsWith("q-") && c.review.ef === 2.5 && c.review.dueAtMs === now)).toBe(true);
  });

  it("accepts surrounding white space and a code without its prefix, and gives each import its own id", () => {
    const code = encodeShareCode(deck);
    const first = decodeShareCode(`\n  ${code}  \n`, now)!;
    const second = decodeShareCode(code.slice("QUVOLEARN1:".length), now)!;
    expect(second.title).toBe(first.title);
    expect(second.id).not.toBe(first.id);
  });

  it.each([
    ["a code cut short", encodeShareCode(deck).slice(0, -7)],
    ["a code cut by one character", encodeShareCode(deck).slice(0, -1)],
    ["blank text", "   "],
    ["not text", 42],
    ["JSON that is a list", `QUVOLEARN1:${btoa("[1]")}`],
    ["questions that are not a list", `QUVOLEARN1:${btoa('{"t":"x","q":{}}')}`],
    ["no usable question", `QUVOLEARN1:${btoa('{"t":"x","q":[{"kind":"short","prompt":"p"}]}')}`],
  ])("refuses %s", (_case, code) => {
    expect(decodeShareCode(code, now)).toBeNull();
  });

  it("imports the valid questions of a partly broken code, titled \"Imported deck\" when it has no title", () => {
    const payload = { v: 9, t: "  ", q: [{ kind: "short", prompt: "p", answer: "a" }, { kind: "mcq", prompt: "q", options: ["x"], answer: 0 }] };
    const decoded = decodeShareCode(btoa(JSON.stringify(payload)), now)!;
    expect(decoded.title).toBe("Imported deck");
    expect(decoded.cards).toHaveLength(1);
  });
});

describe("sanitizeQuestion", () => {
  it.each([
    ["a choice question", { id: "old", kind: "mcq", prompt: " Pick ", options: ["a", "b"], answer: 1, topic: "  t " }, { id: "q-new", kind: "mcq", prompt: "Pick", options: ["a", "b"], answer: 1, topic: "t" }],
    ["a choice whose dropped option lies after the answer", { kind: "mcq", prompt: "p", options: ["a", "b", 3], answer: 1 }, { id: "q-new", kind: "mcq", prompt: "p", options: ["a", "b"], answer: 1 }],
    ["a number given as text", { kind: "numeric", prompt: "p", answer: " 12.5 ", tolerance: 1 }, { id: "q-new", kind: "numeric", prompt: "p", answer: 12.5, tolerance: 1 }],
    ["a negative tolerance", { kind: "numeric", prompt: "p", answer: 3, tolerance: -2 }, { id: "q-new", kind: "numeric", prompt: "p", answer: 3, tolerance: 0 }],
    ["a text with accepted extras", { kind: "short", prompt: "p", answer: " a ", accept: ["b", " ", 4], topic: " " }, { id: "q-new", kind: "short", prompt: "p", answer: "a", accept: ["b"] }],
    ["a text with no usable extra", { kind: "short", prompt: "p", answer: "a", accept: [""] }, { id: "q-new", kind: "short", prompt: "p", answer: "a" }],
  ])("keeps %s", (_case, value, kept) => {
    expect(sanitizeQuestion(value, makeId)).toEqual(kept);
  });

  it.each([
    ["not an object", "mcq"],
    ["an unknown kind", { kind: "essay", prompt: "p", answer: "a" }],
    ["a blank prompt", { kind: "short", prompt: "  ", answer: "a" }],
    ["a choice answer given as text", { kind: "mcq", prompt: "p", options: ["a", "b"], answer: "1" }],
    ["a choice answer out of range", { kind: "mcq", prompt: "p", options: ["a", "b"], answer: 2 }],
    ["a fractional choice answer", { kind: "mcq", prompt: "p", options: ["a", "b"], answer: 0.5 }],
    ["one option left", { kind: "mcq", prompt: "p", options: ["a", null], answer: 0 }],
    ["a dropped option before the answer", { kind: "mcq", prompt: "p", options: [1, "a", "b", "c"], answer: 1 }],
    ["a dropped option at the answer", { kind: "mcq", prompt: "p", options: ["a", 2, "b", "c"], answer: 1 }],
    ["a number without a digit", { kind: "numeric", prompt: "p", answer: "" }],
    ["a number as a word", { kind: "numeric", prompt: "p", answer: "seven" }],
    ["an infinite number", { kind: "numeric", prompt: "p", answer: "Infinity" }],
    ["a blank text answer", { kind: "short", prompt: "p", answer: " " }],
    ["a text answer that is a number", { kind: "short", prompt: "p", answer: 4 }],
  ])("rejects %s", (_case, value) => {
    expect(sanitizeQuestion(value, makeId)).toBeNull();
  });
});
