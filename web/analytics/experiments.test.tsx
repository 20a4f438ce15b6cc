// Experiment buckets: drawn once per browser and experiment, kept for good, "A" without storage.
import { renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getVariant } from "./experiments";
import { useVariant } from "./useVariant";

beforeEach(() => localStorage.clear());
afterEach(() => vi.unstubAllGlobals());

describe("experiment buckets", () => {
  it.each([
    [0.49, "A"],
    [0.5, "B"],
  ])("draw on a first visit (random %d → %s) and keep the bucket", (random, bucket) => {
    expect(getVariant("hero", () => random)).toBe(bucket);
    expect(localStorage.getItem("quvo_ab_hero")).toBe(bucket);
    expect(getVariant("hero", () => 1 - random)).toBe(bucket);
  });

  it("keep a stored bucket, per experiment, and draw again over a value that is no bucket", () => {
    localStorage.setItem("quvo_ab_hero", "B");
    localStorage.setItem("quvo_ab_pricing", "C");
    expect(getVariant("hero", () => 0)).toBe("B");
    expect(getVariant("pricing", () => 0)).toBe("A");
    expect(localStorage.getItem("quvo_ab_pricing")).toBe("A");
  });

  it('are "A" without localStorage', () => {
    vi.stubGlobal("localStorage", undefined);
    expect(getVariant("hero", () => 0.9)).toBe("A");
  });

  it("render with the stored bucket", () => {
    localStorage.setItem("quvo_ab_hero", "B");
    expect(renderHook(() => useVariant("hero")).result.current).toBe("B");
  });
});
