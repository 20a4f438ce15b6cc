// What the phone step's fields accept, the number they join, and when their buttons may be pressed.
import { describe, expect, it } from "vitest";
import { canSendCode, canVerifyCode, fullPhoneNumber, keepCodeDigits, keepPhoneCharacters } from "./phoneFields";

describe("the phone step's fields", () => {
  it.each([
    ["(555) 000-1234", "(555) 000-1234"],
    ["+1 555.000 12a34", "1 555000 1234"],
    ["５５５ 12", " 12"],
  ])("the number field turns %j into %j", (typed, kept) => {
    expect(keepPhoneCharacters(typed)).toBe(kept);
  });

  it.each([
    ["12 34-56 78", "123456"],
    ["G-482913", "482913"],
    ["12", "12"],
  ])("the code field turns a pasted %j into %j", (typed, kept) => {
    expect(keepCodeDigits(typed)).toBe(kept);
  });

  it("joins the prefix and the number without its white space, keeping hyphens and parentheses", () => {
    expect(fullPhoneNumber("+44", " 20 7946\t(0)-958 ")).toBe("+44207946(0)-958");
  });

  it.each([
    ["a trimmed number of 5 characters", { number: " 55500 " }, true],
    ["a trimmed number of 4 characters", { number: "  5550  " }, false],
    ["while busy", { number: "5550001234", isBusy: true }, false],
    ["a consent region before the tick", { number: "5550001234", needsConsent: true }, false],
    ["a consent region after the tick", { number: "5550001234", needsConsent: true, hasConsented: true }, true],
  ])("sends a code for %s: %s", (_case, step, expected) => {
    expect(canSendCode({ needsConsent: false, hasConsented: false, isBusy: false, ...step })).toBe(expected);
  });

  it.each([
    ["", false, false],
    ["123", false, false],
    ["1234", false, true],
    ["123456", true, false],
  ])("verifies the code %j (busy %s): %s", (code, isBusy, expected) => {
    expect(canVerifyCode(code, isBusy)).toBe(expected);
  });
});
