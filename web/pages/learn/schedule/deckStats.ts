// Which cards are due, the "Review ahead" batch, and a deck's counters.
import type { LearnCard, LearnDeck } from "../learnTypes";

const kReviewAheadSize = 12;

export function isDue(card: LearnCard, nowMs: number): boolean {
  return nowMs >= card.review.dueAtMs;
}

function byDueTime(cards: readonly LearnCard[]): LearnCard[] {
  return [...cards].sort((a, b) => a.review.dueAtMs - b.review.dueAtMs);
}

/** Every due card, earliest first. */
export function dueCards(cards: readonly LearnCard[], nowMs: number): LearnCard[] {
  return byDueTime(cards.filter((card) => isDue(card, nowMs)));
}

export function reviewAheadCards(cards: readonly LearnCard[]): LearnCard[] {
  return byDueTime(cards).slice(0, kReviewAheadSize);
}

export interface DeckStats {
  total: number;
  fresh: number;
  learned: number;
  due: number;
  nextDueAtMs: number | null;
  mastered: boolean;
  /** learned ÷ total; 0 for an empty deck. */
  mastery: number;
}

// A failed card (reps 0, interval 1) is neither new nor learned: it waits for its next review.
export function deckStats(deck: LearnDeck, nowMs: number): DeckStats {
  const { cards } = deck;
  const total = cards.length;
  const fresh = cards.filter((card) => card.review.reps === 0 && card.review.intervalDays === 0).length;
  const learned = cards.filter((card) => card.review.reps >= 1).length;
  const due = cards.filter((card) => isDue(card, nowMs)).length;
  const later = cards.filter((card) => !isDue(card, nowMs)).map((card) => card.review.dueAtMs);
  return {
    total,
    fresh,
    learned,
    due,
    nextDueAtMs: later.length > 0 ? Math.min(...later) : null,
    mastered: total > 0 && learned === total,
    mastery: total > 0 ? learned / total : 0,
  };
}
