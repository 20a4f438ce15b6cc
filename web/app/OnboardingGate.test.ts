// Where the first-run wizard may cover the page.
import { describe, expect, it } from "vitest";
import { mayShowOnboarding } from "./OnboardingGate";

describe("the wizard's paths", () => {
  it.each([
    ["/talk", true],
    ["/brief", true],
    ["/", true],
    ["/signin", false],
    ["/signin/callback", false],
    ["/legal/privacy", false],
    ["/legal", false],
  ])("%s: %s", (path, shown) => {
    expect(mayShowOnboarding(path)).toBe(shown);
  });
});
