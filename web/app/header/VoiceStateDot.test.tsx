// The state dot moves by timer steps, never by a CSS animation (which would have the engine draw the
// window again on every display frame for as long as a session listens).
import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { VoiceState } from "../../talk";
import { kDotStepMs, kPingSteps, pingRing } from "./slowPulse";
import { setPageHidden, setWindowFocused } from "./testing/pageAttention";
import { VoiceStateDot } from "./VoicePill";

describe("the ping's ring by step", () => {
  it.each([
    ["its start", 0, 1, 0.75],
    ["three eighths through", 3, 1.5, 0.375],
    ["three quarters through", 6, 2, 0],
    ["its last step", kPingSteps - 1, 2, 0],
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

  it("grows and fades its ring step by step while listening", () => {
    render(<VoiceStateDot vs="listening" />);
    const ring = () => screen.getByTestId("voice-state-ping").style;
    expect(ring().transform).toBe("scale(1)");
    act(() => {
      vi.advanceTimersByTime(kDotStepMs * 3);
    });
    expect(ring().transform).toBe("scale(1.5)");
    expect(Number(ring().opacity)).toBeCloseTo(0.375, 5);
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
      vi.advanceTimersByTime(kDotStepMs * 3);
    });
    expect(ring().transform).toBe("scale(1.5)");
    setPageHidden(true);
    expect(vi.getTimerCount()).toBe(0);
    expect(ring().transform).toBe("scale(1)");
  });
});
