// The state dot moves by timer steps, never by a CSS animation (which would have the engine draw the
// window again on every display frame for as long as a session listens).
import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { VoiceState } from "../../talk";
import { kDotStepMs, kPingStepMs, kPingSteps, pingRing } from "./slowPulse";
import { setPageHidden, setWindowFocused } from "./testing/pageAttention";
import { VoiceStateDot } from "./VoicePill";

describe("the ping's ring by step", () => {
  it.each([
    ["its start", 0, 1, 0.75],
    ["two fifths through", 2, 1 + 0.4 / 0.75, 0.75 * (1 - 0.4 / 0.75)],
    ["three fifths through", 3, 1.8, 0.15],
    ["its last step, past three quarters", kPingSteps - 1, 2, 0],
    ["the next cycle's start", kPingSteps, 1, 0.75],
  ])("at %s", (_case, step, scale, opacity) => {
    expect(pingRing(step).scale).toBeCloseTo(scale, 10);
    expect(pingRing(step).opacity).toBeCloseTo(opacity, 10);
  });
});

describe("the voice state dot", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it.each<VoiceState>(["idle", "listening", "thinking", "speaking"])("runs no CSS animation while %s", (vs) => {
    const { container } = render(<VoiceStateDot vs={vs} />);
    expect(container.innerHTML).not.toMatch(/animate-/);
  });

  it("grows and fades its ring on the resting beat while listening, once a second, with no render", () => {
    const renders = vi.fn();
    const Counted = () => {
      renders();
      return <VoiceStateDot vs="listening" />;
    };
    render(<Counted />);
    const ring = () => screen.getByTestId("voice-state-ping").style;
    expect(ring().transform).toBe("scale(1)");
    expect(Number(ring().opacity)).toBeCloseTo(0.75, 5);
    act(() => {
      vi.advanceTimersByTime(kPingStepMs * 3);
    });
    expect(ring().transform).toBe("scale(1.8)");
    expect(Number(ring().opacity)).toBeCloseTo(0.15, 5);
    act(() => {
      vi.advanceTimersByTime(1000 - kPingStepMs * 3);
    });
    expect(ring().transform).toBe("scale(1)");
    expect(renders).toHaveBeenCalledTimes(1);
  });

  it("pulses the dot while thinking and keeps it whole while idle", () => {
    const { rerender } = render(<VoiceStateDot vs="thinking" />);
    const dot = () => screen.getByTestId("voice-state-dot").lastElementChild as HTMLElement;
    act(() => {
      vi.advanceTimersByTime(kDotStepMs * 8);
    });
    expect(Number(dot().style.opacity)).toBeCloseTo(0.5, 5);
    rerender(<VoiceStateDot vs="idle" />);
    expect(dot().style.opacity).toBe("");
    expect(vi.getTimerCount()).toBe(0);
  });

  it("stops its steps while the window is hidden, and keeps them while another window has the focus", () => {
    render(<VoiceStateDot vs="listening" />);
    const ring = () => screen.getByTestId("voice-state-ping").style;
    setWindowFocused(false);
    act(() => {
      vi.advanceTimersByTime(kPingStepMs * 3);
    });
    expect(ring().transform).toBe("scale(1.8)");
    setPageHidden(true);
    expect(vi.getTimerCount()).toBe(0);
    expect(ring().transform).toBe("scale(1)");
  });
});
