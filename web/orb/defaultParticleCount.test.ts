// The default particle count of phones, tablets, low-density screens and everything else.
import { describe, expect, it } from "vitest";
import { defaultParticleCount } from "./defaultParticleCount";

describe("defaultParticleCount", () => {
  it.each([
    ["no navigator", undefined, 10_000],
    ["a handheld device", { isHandheld: true, devicePixelRatio: 3 }, 5_500],
    ["a low-density screen", { isHandheld: false, devicePixelRatio: 1 }, 6_000],
    ["a screen of 1.5 pixels per pixel", { isHandheld: false, devicePixelRatio: 1.5 }, 10_000],
  ])("%s draws its own count", (_label, traits, count) => {
    expect(defaultParticleCount(traits)).toBe(count);
  });
});
