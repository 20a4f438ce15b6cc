// Grading typed and picked answers against the starter questions, and the grading normaliser.
import { describe, expect, it } from "vitest";
import { gradeAnswer, normalizeAnswer, type GivenAnswer } from "./gradeAnswer";
import type { LearnQuestion } from "../learnTypes";
import { starterDeckSources } from "../decks";

const question = (id: string): LearnQuestion => {
  const found = starterDeckSources.flatMap((deck) => deck.questions).find((candidate) => candidate.id === id);
  if (!found) throw new Error(`no question ${id}`);
  return found;
};

describe("gradeAnswer", () => {
  it.each<[string, string, GivenAnswer, boolean]>([
    ["the option's text", "gk-capital-fr", "Paris", true],
    ["the option's text in other case and spacing", "gk-capital-fr", "  paris ", true],
    ["the right index as text", "gk-capital-fr", "2", true],
    ["a wrong index as text", "gk-capital-fr", "3", false],
    ["a picked index", "gk-capital-fr", 2, true],
    ["another option's text", "gk-capital-fr", "Lyon", false],
    ["a number with a comma inside the tolerance", "gk-speed-light", "299,000", true],
    ["a number outside the tolerance", "gk-speed-light", "297000", false],
    ["an exact count", "gk-continents", "7", true],
    ["a count one off with no tolerance", "gk-continents", "8", false],
    ["a word for a number", "gk-continents", "seven", false],
    ["a text without a digit for a zero-ish answer", "gk-elements", "-", false],
    ["an accented accepted answer", "cap-br", "Brasília", true],
    ["the plain answer", "cap-br", "brasilia", true],
    ["punctuation around the answer", "es-hello", "¡Hola!", true],
    ["an accepted extra", "gk-shakespeare", "William Shakespeare", true],
    ["non-Latin letters only", "gk-capital-jp", "東京", false],
    ["a wrong text", "cap-de", "abc", false],
    ["an empty answer", "cap-de", "", false],
    ["no answer", "cap-de", undefined, false],
  ])("%s: %s with %j is %s", (_case, id, given, right) => {
    expect(gradeAnswer(question(id), given)).toBe(right);
  });

  it("treats a number card whose text answer holds no digit as never right", () => {
    const broken: LearnQuestion = { id: "n", kind: "numeric", prompt: "How many?", answer: "", tolerance: 5 };
    expect(gradeAnswer(broken, "0")).toBe(false);
  });

  it("grades a question of an unknown kind wrong", () => {
    const odd = { id: "x", kind: "essay", prompt: "Why?", answer: "because" } as unknown as LearnQuestion;
    expect(gradeAnswer(odd, "because")).toBe(false);
  });
});

describe("normalizeAnswer", () => {
  it.each([
    ["Crème  Brûlée!", "creme brulee"],
    ["  H₂O ", "h2o"],
    ["の", ""],
  ])("%j becomes %j", (text, normal) => {
    expect(normalizeAnswer(text)).toBe(normal);
  });
});
