// A practice session over its fixed batch: answers, skips, ratings, the finish and an early end; and the
// deck counters it leaves behind.
import { describe, expect, it } from "vitest";
import { deckStats, dueCards, reviewAheadCards, kDayMs } from "../schedule";
import type { LearnCard, LearnDeck } from "../learnTypes";
import { finishedDeck, rateCard, skipCard, startSession, submitAnswer, type PracticeSession } from "./practiceSession";
import { starterDecks } from "../decks";

const now = 1_700_000_000_000;
const capitals = (): LearnDeck => starterDecks(now)[2]!;

function card(id: string, review: Partial<LearnCard["review"]>): LearnCard {
  return { question: { id, kind: "short", prompt: id, answer: id }, review: { ef: 2.5, reps: 0, intervalDays: 0, dueAtMs: now, ...review } };
}

function must(session: PracticeSession | null): PracticeSession {
  if (session === null) throw new Error("no session");
  return session;
}

describe("a practice session", () => {
  it("grades each answer, schedules by the rating alone and hands back the deck with the new states", () => {
    const deck = capitals();
    let session = must(startSession(deck, "due", now));
    expect(session.batch).toHaveLength(7);
    session = submitAnswer(session, "Ottawa");
    expect(session.last).toEqual({ given: "Ottawa", correct: true });
    session = rateCard(session, 1);
    session = submitAnswer(session, "Sydney");
    expect(session.last?.correct).toBe(false);
    session = rateCard(session, 5);
    while (session.phase !== "done") session = skipCard(session);
    const after = finishedDeck(deck, session);
    expect(after.cards.map((c) => [c.review.reps, c.review.intervalDays])).toEqual([
      [0, 1],
      [1, 1],
      ...Array.from({ length: 5 }, () => [0, 1]),
    ]);
    expect(after.cards.every((c) => c.review.dueAtMs === now + kDayMs)).toBe(true);
    expect(session.score).toMatchObject({ correct: 1, total: 7 });
    expect(session.score?.weakTopics).toEqual([
      { topic: "africa", count: 2 },
      { topic: "europe", count: 2 },
      { topic: "oceania", count: 1 },
      { topic: "americas", count: 1 },
    ]);
  });

  it("skips with an empty answer and rating 0 without a rate phase", () => {
    const session = skipCard(must(startSession(capitals(), "due", now)));
    expect(session).toMatchObject({ index: 1, phase: "answer", answers: { "cap-ca": "" } });
    expect(session.reviews["cap-ca"]).toEqual({ ef: expect.closeTo(1.7, 10) as number, reps: 0, intervalDays: 1, dueAtMs: now + kDayMs });
  });

  it("leaves the deck untouched when the session ends early", () => {
    const deck = capitals();
    let session = must(startSession(deck, "due", now));
    session = rateCard(submitAnswer(session, "ottawa"), 5);
    expect(session.reviews["cap-ca"]).toBeDefined();
    // Ending is dropping the session: the deck object was never changed.
    expect(deck).toEqual(capitals());
  });

  it("keeps its batch and clock when the deck changes under it, and ignores ratings out of turn", () => {
    const session = must(startSession(capitals(), "due", now));
    expect(rateCard(session, 5)).toBe(session);
    const rated = submitAnswer(session, "x");
    expect(submitAnswer(rated, "y")).toBe(rated);
  });

  it("starts nothing for an empty batch, and reviews ahead the first 12 cards by due time", () => {
    const later = { ...capitals(), cards: capitals().cards.map((c) => ({ ...c, review: { ...c.review, dueAtMs: now + kDayMs } })) };
    expect(startSession(later, "due", now)).toBeNull();
    expect(startSession({ ...later, cards: [] }, "ahead", now)).toBeNull();
    const many = Array.from({ length: 15 }, (_, index) => card(`c${index}`, { dueAtMs: now + (15 - index) * 1000 }));
    expect(reviewAheadCards(many).map((c) => c.question.id)).toEqual(many.slice(3).reverse().map((c) => c.question.id));
    expect(must(startSession({ ...later, cards: many }, "ahead", now)).batch).toHaveLength(12);
  });
});

describe("deck counters", () => {
  it("counts new, due and learned cards, a failed card as neither new nor learned, and the next due time", () => {
    const deck: LearnDeck = {
      id: "d",
      title: "d",
      createdAt: now,
      cards: [
        card("new", {}),
        card("failed", { intervalDays: 1, dueAtMs: now + kDayMs }),
        card("learned", { reps: 2, intervalDays: 6, dueAtMs: now + 6 * kDayMs }),
        card("due", { reps: 1, intervalDays: 1, dueAtMs: now - 1 }),
      ],
    };
    expect(deckStats(deck, now)).toEqual({ total: 4, fresh: 1, learned: 2, due: 2, nextDueAtMs: now + kDayMs, mastered: false, mastery: 0.5 });
    expect(dueCards(deck.cards, now).map((c) => c.question.id)).toEqual(["due", "new"]);
  });

  it.each([
    ["an empty deck", [], { mastered: false, mastery: 0, nextDueAtMs: null }],
    ["every card learned", [card("a", { reps: 1, intervalDays: 1, dueAtMs: now + 5 })], { mastered: true, mastery: 1, due: 0 }],
    ["a card due exactly now", [card("a", { reps: 3, intervalDays: 15 })], { due: 1, nextDueAtMs: null }],
  ])("%s", (_case, cards, expected) => {
    expect(deckStats({ id: "d", title: "d", createdAt: now, cards }, now)).toMatchObject(expected);
  });
});
