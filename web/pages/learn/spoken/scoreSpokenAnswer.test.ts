// The spoken-answer scorer: whole-text similarity, the greedy word report and its own normaliser.
import { describe, expect, it } from "vitest";
import { normalizeSpoken, scoreSpokenAnswer, similarity } from "./scoreSpokenAnswer";

describe("scoreSpokenAnswer", () => {
  it("scores an exact phrase 1.0 and marks every word heard", () => {
    expect(scoreSpokenAnswer("por favor", "Por favor.", { ignoreDiacritics: true })).toEqual({
      score: 1,
      ok: true,
      words: [
        { target: "por", heard: "por", score: 1, ok: true },
        { target: "favor", heard: "favor", score: 1, ok: true },
      ],
    });
  });

  it("marks every word not heard when no heard word comes within half", () => {
    const result = scoreSpokenAnswer("por favor", "xyz qqq");
    expect(result.ok).toBe(false);
    expect(result.words).toEqual([
      { target: "por", heard: null, score: 0, ok: false },
      { target: "favor", heard: null, score: 0, ok: false },
    ]);
  });

  it("takes each heard word once, for the first expected word that wants it", () => {
    const result = scoreSpokenAnswer("gato gato", "gato");
    expect(result.words.map((word) => word.heard)).toEqual(["gato", null]);
    expect(result.score).toBeCloseTo(1 - 5 / 9, 10);
  });

  it("finds a word out of order and scores a near miss", () => {
    const result = scoreSpokenAnswer("buenos dias", "dias buenas");
    expect(result.words).toEqual([
      { target: "buenos", heard: "buenas", score: expect.closeTo(5 / 6, 10) as number, ok: true },
      { target: "dias", heard: "dias", score: 1, ok: true },
    ]);
  });

  it.each([
    [true, 1],
    [false, 0.8],
  ])("with diacritics ignored %s scores árbol against arbol %f", (ignore, score) => {
    expect(scoreSpokenAnswer("árbol", "arbol", { ignoreDiacritics: ignore }).score).toBeCloseTo(score, 10);
  });

  it("uses the threshold it is given", () => {
    expect(scoreSpokenAnswer("casa", "cosa", { threshold: 0.7 }).ok).toBe(true);
    expect(scoreSpokenAnswer("casa", "cosa").ok).toBe(false);
  });
});

describe("the spoken normaliser and similarity", () => {
  it.each([
    ["東京！", "東京"],
    ["  Привет,   мир ", "привет мир"],
    ["no. 5", "no 5"],
  ])("keeps letters and digits of every script: %j → %j", (text, normal) => {
    expect(normalizeSpoken(text, true)).toBe(normal);
  });

  it("counts UTF-16 units, treats two empty texts as the same and an empty against a word as nothing alike", () => {
    expect(similarity("", "")).toBe(1);
    expect(similarity("", "abc")).toBe(0);
    expect(similarity("😀", "😁")).toBeCloseTo(0.5, 10);
  });
});
