// The idle pill's pulse: half opacity halfway through each cycle, whole at its ends, and no timer at all
// while the pill does not pulse.
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { kPulseCycleMs, kPulseStepMs, kPulseSteps, pulseOpacity } from "./slowPulse";
import { setPageHidden, setWindowFocused } from "./testing/pageAttention";
import { useSlowPulse } from "./useSlowPulse";

describe("the pulse's opacity by step", () => {
  it.each([
    ["the cycle's start", 0, 1],
    ["a quarter through", kPulseSteps / 4, 0.75],
    ["halfway", kPulseSteps / 2, 0.5],
    ["three quarters through", (3 * kPulseSteps) / 4, 0.75],
    ["the next cycle's start", kPulseSteps, 1],
    ["halfway through a much later cycle", 1000 * kPulseSteps + kPulseSteps / 2, 0.5],
  ])("at %s is %d", (_case, step, opacity) => {
    expect(pulseOpacity(step)).toBeCloseTo(opacity, 10);
  });

  it("falls step by step to half and rises back the same way, never out of [0.5, 1]", () => {
    const cycle = Array.from({ length: kPulseSteps + 1 }, (_, step) => pulseOpacity(step));
    const half = kPulseSteps / 2;
    for (let step = 1; step <= half; step++) expect(cycle[step]!).toBeLessThan(cycle[step - 1]!);
    for (let step = half + 1; step <= kPulseSteps; step++) expect(cycle[step]!).toBeGreaterThan(cycle[step - 1]!);
    expect(cycle.every((opacity) => opacity >= 0.5 && opacity <= 1)).toBe(true);
  });
});

describe("the pill's pulse", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    // The pulse keeps to a beat shared by the page: a hook left mounted would hold it past this test.
    cleanup();
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("steps while pulsing, reaches half opacity halfway through the cycle and is whole again at its end", () => {
    const { result } = renderHook(() => useSlowPulse(true));
    expect(result.current).toBe(1);
    act(() => {
      vi.advanceTimersByTime(kPulseStepMs);
    });
    expect(result.current).toBeLessThan(1);
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 2 - kPulseStepMs);
    });
    expect(result.current).toBeCloseTo(0.5, 10);
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 2);
    });
    expect(result.current).toBeCloseTo(1, 10);
  });

  it("is whole with no timer running while not pulsing, and starts the cycle afresh when it pulses again", () => {
    const { result, rerender } = renderHook(({ isPulsing }) => useSlowPulse(isPulsing), { initialProps: { isPulsing: true } });
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 2);
    });
    rerender({ isPulsing: false });
    expect(result.current).toBe(1);
    expect(vi.getTimerCount()).toBe(0);
    rerender({ isPulsing: true });
    expect(result.current).toBe(1);
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 2);
    });
    expect(result.current).toBeCloseTo(0.5, 10);
  });

  it("stops its timer when the pill goes away", () => {
    const { unmount } = renderHook(() => useSlowPulse(true));
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });

  it.each([
    ["another window takes the focus", () => setWindowFocused(false), () => setWindowFocused(true)],
    ["the window is hidden", () => setPageHidden(true), () => setPageHidden(false)],
  ])("rests whole with no timer while %s, and starts its cycle afresh after", (_case, leave, comeBack) => {
    const { result } = renderHook(() => useSlowPulse(true));
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 4);
    });
    leave();
    expect(result.current).toBe(1);
    expect(vi.getTimerCount()).toBe(0);
    comeBack();
    expect(result.current).toBe(1);
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 2);
    });
    expect(result.current).toBeCloseTo(0.5, 10);
  });
});
