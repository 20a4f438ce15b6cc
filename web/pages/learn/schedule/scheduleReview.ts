// SM-2 spaced repetition: the next review state of a card after one rating.
import type { LearnCard, LearnQuestion, ReviewState } from "../learnTypes";

export const kDayMs = 86_400_000;
const kLowestEase = 1.3;

/** A new card: due at once. */
export function freshReview(nowMs: number): ReviewState {
  return { ef: 2.5, reps: 0, intervalDays: 0, dueAtMs: nowMs };
}

export function freshCard(question: LearnQuestion, nowMs: number): LearnCard {
  return { question, review: freshReview(nowMs) };
}

function quality(rating: number): number {
  const rounded = Math.round(Number.isFinite(rating) ? rating : 0);
  return Math.min(5, Math.max(0, rounded));
}

// The ease factor moves on every rating, failed ones included; only the interval resets on a failure.
export function scheduleReview(state: ReviewState, rating: number, nowMs: number): ReviewState {
  const q = quality(rating);
  const miss = 5 - q;
  const ef = Math.max(kLowestEase, state.ef + (0.1 - miss * (0.08 + miss * 0.02)));
  if (q < 3) return { ef, reps: 0, intervalDays: 1, dueAtMs: nowMs + kDayMs };
  const reps = state.reps + 1;
  const intervalDays = reps === 1 ? 1 : reps === 2 ? 6 : Math.round(state.intervalDays * ef);
  return { ef, reps, intervalDays, dueAtMs: nowMs + intervalDays * kDayMs };
}
