// One clock for all that rests: listeners run together on each beat, and no timer runs with none left.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { kRestingBeatMs, onRestingBeat } from "./restingBeat";

describe("the resting beat", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it("runs every listener on the same beat, one timer for all, and none once the last has gone", () => {
    const order: string[] = [];
    const stopFirst = onRestingBeat(() => order.push("first"));
    vi.advanceTimersByTime(kRestingBeatMs / 2);
    // Joining mid-way, the second keeps to the first's beat rather than starting a pace of its own.
    const stopSecond = onRestingBeat(() => order.push("second"));
    expect(vi.getTimerCount()).toBe(1);
    vi.advanceTimersByTime(kRestingBeatMs / 2);
    expect(order).toEqual(["first", "second"]);
    vi.advanceTimersByTime(kRestingBeatMs);
    expect(order).toEqual(["first", "second", "first", "second"]);
    stopFirst();
    vi.advanceTimersByTime(kRestingBeatMs);
    expect(order.slice(4)).toEqual(["second"]);
    stopSecond();
    expect(vi.getTimerCount()).toBe(0);
  });

  it("lets a listener stop itself or another on a beat without skipping the rest", () => {
    const runs: string[] = [];
    let stopOther = () => {};
    const stopSelf = onRestingBeat(() => {
      runs.push("self");
      stopSelf();
    });
    const stopStopper = onRestingBeat(() => {
      runs.push("stopper");
      stopOther();
    });
    stopOther = onRestingBeat(() => runs.push("other"));
    const same = () => runs.push("twice");
    const stopTwiceA = onRestingBeat(same);
    const stopTwiceB = onRestingBeat(same);
    vi.advanceTimersByTime(kRestingBeatMs);
    expect(runs).toEqual(["self", "stopper", "twice", "twice"]);
    stopTwiceA();
    vi.advanceTimersByTime(kRestingBeatMs);
    expect(runs.slice(4)).toEqual(["stopper", "twice"]);
    stopTwiceB();
    stopStopper();
    expect(vi.getTimerCount()).toBe(0);
  });
});
