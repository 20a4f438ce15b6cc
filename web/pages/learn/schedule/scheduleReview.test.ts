// SM-2 scheduling: the interval ladder, the ease factor on every rating, failures and rating rounding.
import { describe, expect, it } from "vitest";
import { freshReview, kDayMs, scheduleReview } from "./scheduleReview";
import type { ReviewState } from "../learnTypes";

const now = 1_700_000_000_000;

function rateInTurn(ratings: number[]): ReviewState[] {
  const states: ReviewState[] = [];
  let state = freshReview(now);
  for (const rating of ratings) {
    state = scheduleReview(state, rating, now);
    states.push(state);
  }
  return states;
}

describe("scheduleReview", () => {
  it.each([
    ["4, 4, 4", [4, 4, 4], [2.5, 2.5, 2.5], [1, 6, 15]],
    ["5, 5, 5", [5, 5, 5], [2.6, 2.7, 2.8], [1, 6, 17]],
    ["3 then 3", [3, 3], [2.36, 2.22], [1, 6]],
  ])("ratings %s give ease factors and intervals in turn", (_case, ratings, eases, intervals) => {
    const states = rateInTurn(ratings);
    states.forEach((state, index) => expect(state.ef).toBeCloseTo(eases[index]!, 10));
    expect(states.map((state) => state.intervalDays)).toEqual(intervals);
    expect(states.map((state) => state.reps)).toEqual(ratings.map((_, index) => index + 1));
    expect(states.map((state) => state.dueAtMs)).toEqual(intervals.map((days) => now + days * kDayMs));
  });

  it.each([
    [2, 2.5 - 0.32],
    [1, 2.5 - 0.54],
    [0, 2.5 - 0.8],
  ])("a failure rated %d resets the card to one day and still lowers the ease to %f", (rating, ease) => {
    const learned = { ef: 2.5, reps: 4, intervalDays: 40, dueAtMs: now };
    const failed = scheduleReview(learned, rating, now);
    expect(failed).toEqual({ ef: expect.closeTo(ease, 10) as number, reps: 0, intervalDays: 1, dueAtMs: now + kDayMs });
  });

  it("never lets the ease fall below 1.3", () => {
    const states = rateInTurn([0, 0, 0, 0, 3]);
    expect(states.map((state) => state.ef)).toEqual([expect.closeTo(1.7, 10), 1.3, 1.3, 1.3, 1.3]);
    expect(states.at(-1)).toMatchObject({ reps: 1, intervalDays: 1 });
  });

  it.each([
    [2.6, 3],
    [2.4, 2],
    [7, 5],
    [-3, 0],
    [Number.NaN, 0],
  ])("reads the rating %f as quality %d", (rating, quality) => {
    const start = { ef: 2.5, reps: 2, intervalDays: 6, dueAtMs: now };
    expect(scheduleReview(start, rating, now)).toEqual(scheduleReview(start, quality, now));
  });

  it("scales a long interval by the new ease, not the old one", () => {
    const state = scheduleReview({ ef: 2.0, reps: 2, intervalDays: 10, dueAtMs: now }, 5, now);
    expect(state).toMatchObject({ reps: 3, intervalDays: 21 });
  });
});
