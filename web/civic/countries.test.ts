// The featured countries: a region told from a code or a name, its flag, and its name's fallbacks.
import { afterEach, describe, expect, it, vi } from "vitest";
import { countryName, flagOf, resolveRegion } from "./countries";

describe("region resolution", () => {
  it.each([
    ["JAM", "JM"],
    ["jm", "JM"],
    [" jamaica ", "JM"],
    ["Jamaica", "JM"],
    ["gbr", "GB"],
    ["DE", "DE"],
    ["trinidad & tobago", "TT"],
    ["St. Vincent & the Grenadines", "VC"],
  ])("%j names %s", (text, code) => {
    expect(resolveRegion(text)).toBe(code);
  });

  // Neither a code of the standard nor a name of the short list: "XX" and "ZZZ" are unassigned, and
  // "Germany" is not on the list the menu knows by name.
  it.each(["XX", "ZZZ", "", "   ", "Germany", "J", "JAMA"])("%j names no country", (text) => {
    expect(resolveRegion(text)).toBeNull();
  });

  it("names no country without a stored region", () => {
    expect(resolveRegion(null)).toBeNull();
    expect(resolveRegion(undefined)).toBeNull();
  });
});

describe("how a country is shown", () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    ["JM", "\u{1F1EF}\u{1F1F2}"],
    ["us", "\u{1F1FA}\u{1F1F8}"],
    ["dE", "\u{1F1E9}\u{1F1EA}"],
    ["", ""],
    ["J", ""],
    ["JAM", ""],
    ["1A", ""],
  ])("draws the flag of %j from the regional-indicator symbols of its letters, and none for other text", (code, flag) => {
    expect(flagOf(code)).toBe(flag);
  });

  it("names the region in the interface language", () => {
    expect(countryName("JM", "en")).toBe("Jamaica");
    expect(countryName("de", "de")).toBe("Deutschland");
  });

  it("falls back to the short list's English name, then to the slug, without region names", () => {
    vi.spyOn(Intl, "DisplayNames").mockImplementation(function () {
      throw new RangeError("no region names");
    });
    expect(countryName("TT", "fr")).toBe("Trinidad & Tobago");
    expect(countryName("DE", "fr")).toBe("de");
  });

  // Asked for no fallback, an engine that lacks a name answers nothing rather than the code itself.
  it("takes the short list's name where the engine has none for the code", () => {
    const of = vi.fn(() => undefined);
    vi.spyOn(Intl, "DisplayNames").mockImplementation(function () {
      return { of } as unknown as Intl.DisplayNames;
    });
    expect(countryName("VC", "hi")).toBe("St. Vincent & the Grenadines");
    expect(of).toHaveBeenCalledWith("VC");
  });
});
