// The default particle count of phones, tablets, low-density screens and everything else.
import { describe, expect, it } from "vitest";
import { defaultParticleCount } from "./defaultParticleCount";

const desktop = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)";
const mac = "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0) AppleWebKit/605.1.15 (KHTML, like Gecko)";

describe("defaultParticleCount", () => {
  it.each([
    ["no navigator", undefined, 10_000],
    [
      "an iPhone",
      { userAgent: "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0)", maxTouchPoints: 5, devicePixelRatio: 3 },
      5_500,
    ],
    [
      "a lower-case mobile agent",
      { userAgent: "some mobile browser", maxTouchPoints: 0, devicePixelRatio: 2 },
      5_500,
    ],
    ["a touch screen that is no Mac", { userAgent: desktop, maxTouchPoints: 10, devicePixelRatio: 2 }, 5_500],
    ["an iPad that reports a Mac", { userAgent: mac, maxTouchPoints: 5, devicePixelRatio: 2 }, 10_000],
    ["a single touch point", { userAgent: desktop, maxTouchPoints: 1, devicePixelRatio: 2 }, 10_000],
    ["a low-density screen", { userAgent: desktop, maxTouchPoints: 0, devicePixelRatio: 1 }, 6_000],
    [
      "a screen of 1.5 pixels per pixel",
      { userAgent: desktop, maxTouchPoints: 0, devicePixelRatio: 1.5 },
      10_000,
    ],
  ])("%s draws its own count", (_label, traits, count) => {
    expect(defaultParticleCount(traits)).toBe(count);
  });
});
