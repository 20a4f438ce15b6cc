// One practice session: a fixed batch of cards, an answer and a rating per card, on one clock value.
// Nothing reaches the deck until the session is finished; ending it early discards every rating.
import { dueCards, reviewAheadCards, scheduleReview } from "../schedule";
import { gradeAnswer, type GivenAnswer } from "./gradeAnswer";
import type { LearnCard, LearnDeck, ReviewState } from "../learnTypes";
import { scoreSession, type SessionScore } from "./scoreSession";

export type SessionMode = "due" | "ahead";

export interface LastAnswer {
  given: GivenAnswer;
  correct: boolean;
  heard?: string;
}

export interface PracticeSession {
  deckId: string;
  nowMs: number;
  batch: LearnCard[];
  index: number;
  phase: "answer" | "rate" | "done";
  answers: Record<string, GivenAnswer>;
  reviews: Record<string, ReviewState>;
  last: LastAnswer | null;
  score: SessionScore | null;
}

export function startSession(deck: LearnDeck, mode: SessionMode, nowMs: number): PracticeSession | null {
  const batch = mode === "due" ? dueCards(deck.cards, nowMs) : reviewAheadCards(deck.cards);
  if (batch.length === 0) return null;
  return { deckId: deck.id, nowMs, batch, index: 0, phase: "answer", answers: {}, reviews: {}, last: null, score: null };
}

export function currentCard(session: PracticeSession): LearnCard | undefined {
  return session.batch[session.index];
}

export function submitAnswer(session: PracticeSession, given: GivenAnswer, heard?: string): PracticeSession {
  const card = currentCard(session);
  if (session.phase !== "answer" || card === undefined) return session;
  const last = { given, correct: gradeAnswer(card.question, given), ...(heard !== undefined ? { heard } : {}) };
  return { ...session, phase: "rate", answers: { ...session.answers, [card.question.id]: given }, last };
}

// The rating, not the verdict, schedules the card: a wrong answer the user rates 5 is scheduled as easy.
export function rateCard(session: PracticeSession, rating: number): PracticeSession {
  const card = currentCard(session);
  if (session.phase !== "rate" || card === undefined) return session;
  const reviews = { ...session.reviews, [card.question.id]: scheduleReview(card.review, rating, session.nowMs) };
  const index = session.index + 1;
  if (index < session.batch.length) return { ...session, reviews, index, phase: "answer", last: null };
  const score = scoreSession(
    session.batch.map((batchCard) => batchCard.question),
    session.answers,
  );
  return { ...session, reviews, index, phase: "done", last: null, score };
}

/** An empty answer, rated 0 at once, with no rate phase. */
export function skipCard(session: PracticeSession): PracticeSession {
  if (session.phase !== "answer") return session;
  return rateCard(submitAnswer(session, ""), 0);
}

/** The deck with the session's new review states on the cards it rated. */
export function finishedDeck(deck: LearnDeck, session: PracticeSession): LearnDeck {
  return {
    ...deck,
    cards: deck.cards.map((card) => {
      const review = session.reviews[card.question.id];
      return review === undefined ? card : { ...card, review };
    }),
  };
}
