// The idle pill's pulse: half opacity halfway through each cycle, whole at its ends, and no timer at all
// while the pill does not pulse, written to the element without a render of its own.
import { act, cleanup, render } from "@testing-library/react";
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

function Pulsing({ isPulsing, onRender }: { isPulsing: boolean; onRender?: () => void }) {
  onRender?.();
  return <span data-testid="pulsing" ref={useSlowPulse<HTMLSpanElement>(isPulsing)} />;
}

/** The element's opacity as shown: 1 where it has none of its own. */
function shownOpacity(container: HTMLElement): number {
  const opacity = container.querySelector<HTMLElement>("[data-testid=pulsing]")!.style.opacity;
  return opacity === "" ? 1 : Number(opacity);
}

describe("the pill's pulse", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    // The pulse keeps to a beat shared by the page: an element left mounted would hold it past this test.
    cleanup();
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("steps while pulsing, reaches half opacity halfway through the cycle and is whole again at its end, with no render", () => {
    const onRender = vi.fn();
    const { container } = render(<Pulsing isPulsing onRender={onRender} />);
    const renders = onRender.mock.calls.length;
    expect(shownOpacity(container)).toBe(1);
    act(() => {
      vi.advanceTimersByTime(kPulseStepMs);
    });
    expect(shownOpacity(container)).toBeLessThan(1);
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 2 - kPulseStepMs);
    });
    expect(shownOpacity(container)).toBeCloseTo(0.5, 10);
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 2);
    });
    expect(shownOpacity(container)).toBeCloseTo(1, 10);
    expect(onRender).toHaveBeenCalledTimes(renders);
  });

  it("is whole with no timer running while not pulsing, and starts the cycle afresh when it pulses again", () => {
    const { container, rerender } = render(<Pulsing isPulsing />);
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 2);
    });
    rerender(<Pulsing isPulsing={false} />);
    expect(shownOpacity(container)).toBe(1);
    expect(vi.getTimerCount()).toBe(0);
    rerender(<Pulsing isPulsing />);
    expect(shownOpacity(container)).toBe(1);
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 2);
    });
    expect(shownOpacity(container)).toBeCloseTo(0.5, 10);
  });

  it("stops its timer when the pill goes away", () => {
    const { unmount } = render(<Pulsing isPulsing />);
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });

  it.each([
    ["another window takes the focus", () => setWindowFocused(false), () => setWindowFocused(true)],
    ["the window is hidden", () => setPageHidden(true), () => setPageHidden(false)],
  ])("rests whole with no timer while %s, and starts its cycle afresh after", (_case, leave, comeBack) => {
    const { container } = render(<Pulsing isPulsing />);
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 4);
    });
    act(leave);
    expect(shownOpacity(container)).toBe(1);
    expect(vi.getTimerCount()).toBe(0);
    act(comeBack);
    expect(shownOpacity(container)).toBe(1);
    act(() => {
      vi.advanceTimersByTime(kPulseCycleMs / 2);
    });
    expect(shownOpacity(container)).toBeCloseTo(0.5, 10);
  });
});
