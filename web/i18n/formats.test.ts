// Dates and numbers in the UI locale: each shape in a few locales (scripts, orders and separators that
// differ), the chosen language winning over the engine's, and one fallback for whatever is no date.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { formatDate, formatNumber, kUnreadableDate, readDate, type DateStyle } from "./formats";

// Built from local parts, so the texts hold in any time zone the suite runs in.
const moment = new Date(2026, 2, 9, 9, 7, 5);

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe("formatDate", () => {
  it.each<[string, DateStyle, string]>([
    ["en", "numericDate", "3/9/2026"],
    ["de", "numericDate", "9.3.2026"],
    ["ja", "numericDate", "2026/3/9"],
    ["en", "shortDate", "Mar 9, 2026"],
    ["de", "shortDate", "9. März 2026"],
    ["ar", "shortDate", "9 مارس 2026"],
    ["en", "monthDay", "Mar 9"],
    ["ja", "monthDay", "3月9日"],
    ["en", "weekdayDate", "Monday, March 9"],
    ["hi", "weekdayDate", "सोमवार, 9 मार्च"],
    ["en", "numericDateTime", "3/9/2026, 9:07:05 AM"],
    ["de", "numericDateTime", "9.3.2026, 09:07:05"],
    ["en", "shortDateTime", "Mar 9, 9:07 AM"],
    ["de", "shortDateTime", "9. März, 9:07"],
    ["en", "mediumDateTime", "Mar 9, 2026, 9:07 AM"],
    ["ja", "mediumDateTime", "2026/03/09 9:07"],
  ])("writes %s %s as %j", (locale, style, expected) => {
    expect(formatDate(moment, style, locale)).toBe(expected);
  });

  it("reads a server's ISO time and a time in milliseconds as the same moment", () => {
    expect(formatDate(moment.toISOString(), "numericDateTime", "en")).toBe("3/9/2026, 9:07:05 AM");
    expect(formatDate(moment.getTime(), "numericDateTime", "en")).toBe("3/9/2026, 9:07:05 AM");
  });

  it("follows the language chosen in the app, not the engine's", () => {
    vi.spyOn(navigator, "language", "get").mockReturnValue("en-US");
    localStorage.setItem("quvo_locale", "de");
    expect(formatDate(moment, "shortDate")).toBe("9. März 2026");
    expect(formatNumber(1234.5)).toBe("1.234,5");
    localStorage.setItem("quvo_locale", "ja");
    expect(formatDate(moment, "shortDate")).toBe("2026年3月9日");
  });

  it.each<[string, unknown]>([
    ["an empty text", ""],
    ["no value", undefined],
    ["null", null],
    ["words", "yesterday"],
    ["an impossible day", "2026-02-31T25:00:00Z"],
    ["a time out of range", 8.64e15 + 1],
    ["an invalid Date", new Date(Number.NaN)],
  ])("shows the one fallback for %s, in every style and locale", (_, value) => {
    const input = value as Parameters<typeof formatDate>[0];
    expect(readDate(input)).toBeNull();
    for (const style of ["numericDate", "shortDate", "mediumDateTime"] as const) {
      for (const locale of ["en", "ar", "ja"]) expect(formatDate(input, style, locale)).toBe(kUnreadableDate);
    }
  });
});

describe("formatNumber", () => {
  it.each<[string, number, number | undefined, string]>([
    ["en", 1234567.891, undefined, "1,234,567.891"],
    ["de", 1234567.891, undefined, "1.234.567,891"],
    // French groups with a narrow no-break space.
    ["fr", 1234567.891, undefined, "1\u202f234\u202f567,891"],
    ["hi", 1234567, undefined, "12,34,567"],
    ["en", 1234.5, 2, "1,234.50"],
    ["de", 1234.5, 2, "1.234,50"],
    ["en", 0.005, 2, "0.01"],
    ["de", 42, 0, "42"],
  ])("writes in %s %d with %s decimals as %j", (locale, value, digits, expected) => {
    expect(formatNumber(value, locale, digits)).toBe(expected);
  });

  it("keeps the decimals of one call out of the next in the same locale", () => {
    expect(formatNumber(1.5, "en", 2)).toBe("1.50");
    expect(formatNumber(1.5, "en")).toBe("1.5");
    expect(formatNumber(1.5, "en", 0)).toBe("2");
  });
});
