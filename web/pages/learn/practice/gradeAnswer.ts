// Grading an answer against its question, with a normaliser that keeps Latin letters and digits only.
import type { LearnQuestion } from "../learnTypes";
import { readNumber } from "../readNumber";

export function normalizeAnswer(text: string): string {
  return text
    .toLowerCase()
    .normalize("NFKD")
    .replace(/[\u0300-\u036f]/g, "")
    .replace(/[^a-z0-9\s]/g, " ")
    .replace(/\s+/g, " ")
    .trim();
}

export type GivenAnswer = string | number | null | undefined;

function gradeChoice(question: LearnQuestion, given: string | number): boolean {
  if (typeof given === "number") return given === question.answer;
  const typed = normalizeAnswer(given);
  const matched = (question.options ?? []).findIndex((option) => normalizeAnswer(option) === typed);
  if (matched >= 0) return matched === question.answer;
  const index = readNumber(given);
  return Number.isInteger(index) && index === question.answer;
}

function gradeNumber(question: LearnQuestion, given: string | number): boolean {
  const value = typeof given === "number" ? given : readNumber(given);
  const expected = typeof question.answer === "number" ? question.answer : readNumber(question.answer);
  if (!Number.isFinite(value) || !Number.isFinite(expected)) return false;
  return Math.abs(value - expected) <= (question.tolerance ?? 0);
}

function gradeText(question: LearnQuestion, given: string | number): boolean {
  const typed = normalizeAnswer(String(given));
  if (typed === "") return false;
  return [String(question.answer), ...(question.accept ?? [])].some((accepted) => normalizeAnswer(accepted) === typed);
}

export function gradeAnswer(question: LearnQuestion, given: GivenAnswer): boolean {
  if (given === null || given === undefined || given === "") return false;
  switch (question.kind) {
    case "mcq":
      return gradeChoice(question, given);
    case "numeric":
      return gradeNumber(question, given);
    case "short":
      return gradeText(question, given);
    default:
      return false;
  }
}
