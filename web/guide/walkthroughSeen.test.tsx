// The tour's seen flag as its readers follow it: re-read on every storage event, from this tab or another.
import { act, renderHook } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import { kWalkthroughSeenKey, useWalkthroughUnseen } from "./walkthroughSeen";

beforeEach(() => localStorage.clear());

describe("whether the tour is still unseen", () => {
  it.each([
    [null, true],
    ["", true],
    ["1", false],
  ])("the flag %j reads as unseen: %s", (stored, isUnseen) => {
    if (stored !== null) localStorage.setItem(kWalkthroughSeenKey, stored);
    expect(renderHook(() => useWalkthroughUnseen()).result.current).toBe(isUnseen);
  });

  it("follows another tab's change once its storage event arrives", () => {
    localStorage.setItem(kWalkthroughSeenKey, "1");
    const { result } = renderHook(() => useWalkthroughUnseen());
    expect(result.current).toBe(false);
    act(() => {
      localStorage.removeItem(kWalkthroughSeenKey);
      window.dispatchEvent(new StorageEvent("storage", { key: kWalkthroughSeenKey, newValue: null }));
    });
    expect(result.current).toBe(true);
  });
});
