// The hand-made form's cards: the question each entry makes, when it makes one.
import { describe, expect, it } from "vitest";
import { cardFromEntry, emptyEntry, type CardEntry } from "./handMadeCard";

const makeId = () => "q-new";

describe("hand-made cards", () => {
  const entry = (change: Partial<CardEntry>): CardEntry => ({ ...emptyEntry, prompt: "Capital?", ...change });

  it.each<[string, Partial<CardEntry>, object | null]>([
    ["a text card, topic trimmed", { answer: " Paris ", topic: " geo " }, { kind: "short", answer: "Paris", topic: "geo" }],
    ["a choice marked with *", { kind: "mcq", optionsText: "Lyon\n* Paris\n\nNice" }, { kind: "mcq", options: ["Lyon", "Paris", "Nice"], answer: 1 }],
    ["a choice with no mark takes the first", { kind: "mcq", optionsText: "Lyon\nParis" }, { kind: "mcq", options: ["Lyon", "Paris"], answer: 0 }],
    ["a choice whose lone * line is dropped", { kind: "mcq", optionsText: "*\nLyon\nParis" }, { kind: "mcq", options: ["Lyon", "Paris"], answer: 0 }],
    ["a choice left with one option once * lines go", { kind: "mcq", optionsText: "Lyon\n* " }, null],
    ["a number card", { kind: "numeric", answer: " 42 " }, { kind: "numeric", answer: 42, tolerance: 0 }],
    ["a number card without a digit", { kind: "numeric", answer: "  " }, null],
    ["a number card with a word", { kind: "numeric", answer: "forty" }, null],
    ["a blank text answer", { answer: "  " }, null],
    ["a blank prompt", { prompt: " ", answer: "x" }, null],
  ])("%s", (_case, change, made) => {
    const question = cardFromEntry(entry(change), makeId);
    if (made === null) expect(question).toBeNull();
    else expect(question).toMatchObject({ id: "q-new", prompt: "Capital?", ...made });
  });
});
