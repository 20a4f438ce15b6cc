// Reading stored JSON back: what counts as a deck and a card, so one broken element never costs the rest.
import { isRecord } from "../../../decode";
import { isQuestionKind, type LearnCard, type LearnDeck } from "../learnTypes";

const isFiniteNumber = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

function isCard(value: unknown): value is LearnCard {
  if (!isRecord(value) || !isRecord(value.question) || !isRecord(value.review)) return false;
  const { question, review } = value;
  return (
    typeof question.id === "string" &&
    isQuestionKind(question.kind) &&
    typeof question.prompt === "string" &&
    (typeof question.answer === "number" || typeof question.answer === "string") &&
    [review.ef, review.reps, review.intervalDays, review.dueAtMs].every(isFiniteNumber)
  );
}

/** The deck with its readable cards, or null for an element that is no deck. */
export function storedDeck(value: unknown): LearnDeck | null {
  if (!isRecord(value) || typeof value.id !== "string" || typeof value.title !== "string" || !Array.isArray(value.cards)) {
    return null;
  }
  return { ...(value as unknown as LearnDeck), cards: value.cards.filter(isCard) };
}
