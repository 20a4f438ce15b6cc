// The load's time limit and the page's own abort, both ending the request.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { isPastLimit, kLoadLimitMs, loadLimitSignal } from "./loadLimit";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("loadLimitSignal", () => {
  it("aborts as a time-out once the limit has passed, not before", () => {
    const signal = loadLimitSignal();
    vi.advanceTimersByTime(kLoadLimitMs - 1);
    expect(signal.aborted).toBe(false);
    vi.advanceTimersByTime(1);
    expect(signal.aborted).toBe(true);
    expect((signal.reason as DOMException).name).toBe("TimeoutError");
  });

  it("aborts with the page's reason as soon as the page moves on, and the limit adds nothing later", () => {
    const page = new AbortController();
    const signal = loadLimitSignal(page.signal, 500);
    const heard = vi.fn();
    signal.addEventListener("abort", heard);
    page.abort(new DOMException("left", "AbortError"));
    expect(signal.aborted).toBe(true);
    expect((signal.reason as DOMException).name).toBe("AbortError");
    vi.advanceTimersByTime(500);
    expect(heard).toHaveBeenCalledTimes(1);
    expect((signal.reason as DOMException).name).toBe("AbortError");
  });

  it("starts aborted when the page had already moved on", () => {
    const page = new AbortController();
    page.abort();
    expect(loadLimitSignal(page.signal).aborted).toBe(true);
  });

  it.each([
    ["its time limit passed", () => loadLimitSignal(undefined, 500), true],
    ["the page moved on", () => {
      const page = new AbortController();
      const signal = loadLimitSignal(page.signal, 500);
      page.abort();
      return signal;
    }, false],
    ["the page moved on with a time-out of its own", () => {
      const page = new AbortController();
      const signal = loadLimitSignal(page.signal, 500);
      page.abort(new DOMException("elsewhere", "AbortError"));
      return signal;
    }, false],
  ])("tells a signal that ended because %s", (_case, make, past) => {
    const signal = make();
    vi.advanceTimersByTime(500);
    expect(isPastLimit(signal)).toBe(past);
  });
});
