// The dial table's 243 regions, their flags, names and consent rules, and the default country.
import { describe, expect, it } from "vitest";
import { defaultCountry } from "./defaultCountry";
import { CONSENT_REGIONS, countryOf, DIAL_COUNTRIES, regionNamer } from "./dialCountries";

describe("the dial table", () => {
  it("holds 243 regions, each once, from Afghanistan to Zimbabwe", () => {
    const codes = DIAL_COUNTRIES.map((country) => country.code);
    expect(codes).toHaveLength(243);
    expect(new Set(codes).size).toBe(243);
    expect([codes[0], codes[1], codes.at(-1)]).toEqual(["AF", "AX", "ZW"]);
    expect(DIAL_COUNTRIES.every((country) => /^\+\d{1,4}$/.test(country.dial))).toBe(true);
  });

  it.each([
    ["US", "+1", "🇺🇸"],
    ["CA", "+1", "🇨🇦"],
    ["PR", "+1", "🇵🇷"],
    ["AS", "+1684", "🇦🇸"],
    ["JM", "+1876", "🇯🇲"],
    ["GB", "+44", "🇬🇧"],
    ["XK", "+383", "🇽🇰"],
    ["TA", "+290", "🇹🇦"],
  ])("%s dials %s under the flag %s", (code, dial, flag) => {
    expect(countryOf(code)).toEqual({ code, dial, flag });
  });

  it("asks consent in the 33 regions of European and Brazilian rules, all of them rows of the table", () => {
    expect(CONSENT_REGIONS.size).toBe(33);
    expect([...CONSENT_REGIONS].every((code) => countryOf(code) !== undefined)).toBe(true);
    expect(["DE", "GB", "BR", "CH", "NO"].every((code) => CONSENT_REGIONS.has(code))).toBe(true);
    expect(["US", "CA", "IN"].some((code) => CONSENT_REGIONS.has(code))).toBe(false);
  });

  it("names regions in the page's language and falls back to the code", () => {
    expect(regionNamer("en")("DE")).toBe("Germany");
    expect(regionNamer("de")("DE")).toBe("Deutschland");
    expect(regionNamer("not a locale!")("DE")).toBe("DE");
  });
});

describe("the default country", () => {
  it.each([
    [["pt-BR", "en-US"], "BR"],
    [["pt", "en-GB"], "GB"],
    [["de"], "US"],
    [["en-419", "fr-ca"], "CA"],
    [["zh-Hant-TW"], "US"],
    [[], "US"],
  ])("of the languages %j is %s", (tags, code) => {
    expect(defaultCountry(tags).code).toBe(code);
  });
});
