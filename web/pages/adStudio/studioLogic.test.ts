// The studio's own rules: the lever matrix and the generate body, the copy check, compact numbers,
// money and rates, the public-address guard, the Facebook fold and the job bar.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { checkAdCopy } from "./copyCheck";
import { autoLevers, comboCount, creativeLevers, generateBody, variantCount, type LeverSettings } from "./levers";
import { compactNumber, facebookFoldChars, facebookPostLength, isPublicVideoUrl, jobProgressPercent, money, percent } from "./studioFormat";

describe("the lever matrix", () => {
  it("multiplies chosen values, or every value of a varied lever with none chosen", () => {
    const levers: LeverSettings = { ...autoLevers(), hook: { mode: "vary", values: ["joke", "fact"] }, tone: { mode: "vary", values: [] }, cta: { mode: "fix", values: ["soft"] } };
    expect(comboCount(levers)).toBe(10);
    expect(variantCount("explore", 10, 8)).toBe(10);
    expect(variantCount("sample", 10, 8)).toBe(8);
  });

  it("caps the full matrix at 50 variants", () => {
    const all = Object.fromEntries(Object.keys(creativeLevers).map((lever) => [lever, { mode: "vary", values: [] }]));
    const levers = { ...autoLevers(), ...all } as LeverSettings;
    expect(comboCount(levers)).toBe(45_360);
    expect(variantCount("explore", 45_360, 8)).toBe(50);
  });

  it("sends every creative lever not on auto, the rotated ones on their own, and no empty theme", () => {
    const levers: LeverSettings = { ...autoLevers(), hook: { mode: "vary", values: ["joke", "fact"] }, voice: { mode: "fix", values: ["kore"] } };
    expect(generateBody({ mode: "explore", count: 2, theme: "  ", formats: ["vertical", "square"], biasToWinners: true, levers })).toEqual({
      count: 2,
      formats: ["vertical", "square"],
      biasToWinners: true,
      mode: "explore",
      levers: { hook: { mode: "vary", values: ["joke", "fact"] } },
      voice: { mode: "fix", values: ["kore"] },
    });
    expect(generateBody({ mode: "sample", count: 8, theme: "memory", formats: ["vertical"], biasToWinners: false, levers: autoLevers() })).toEqual({
      count: 8,
      theme: "memory",
      formats: ["vertical"],
      biasToWinners: false,
      mode: "sample",
      levers: {},
    });
  });
});

describe("the copy check", () => {
  const clean = { script: "Your memory, kept close.", captions: [], durationSec: 14 };

  it.each([
    ["an en dash", { ...clean, script: "Ask it anything – it listens." }, ['em/en dash in copy: "Ask it anything – it listens."']],
    ["Gemini in any case", { ...clean, script: "Better than Gemini." }, ['tech/brand name "gemini" in copy: "Better than Gemini."']],
    ["a caption from 3.0 to 3.0", { ...clean, captions: [{ text: "Hi", startSec: 3, endSec: 3 }] }, ["caption 0 has startSec >= endSec"]],
    [
      "an overlapping caption",
      { ...clean, captions: [{ text: "One", startSec: 0, endSec: 2 }, { text: "Two", startSec: 1.5, endSec: 3 }] },
      ["caption 1 overlaps the previous caption"],
    ],
    ["a caption past the clip", { ...clean, captions: [{ text: "End", startSec: 12, endSec: 14.02 }] }, ["caption 0 ends after the 14s duration"]],
  ])("reports %s", (_case, variant, issues) => {
    expect(checkAdCopy(variant)).toEqual(issues);
  });

  it.each([
    ["a word that only contains a name", { ...clean, script: "Not a chatgpt clone." }],
    ["a caption a hair past the clip", { ...clean, captions: [{ text: "End", startSec: 12, endSec: 14.005 }] }],
  ])("passes %s", (_case, variant) => {
    expect(checkAdCopy(variant)).toEqual([]);
  });
});

// German groups with "." and writes decimals after ","; the studio's figures take neither.
describe.each(["en", "de"])("figures with the interface in %s", (locale) => {
  beforeEach(() => localStorage.setItem("quvo_locale", locale));
  afterEach(() => localStorage.removeItem("quvo_locale"));

  it.each([
    [12.4, "12"],
    [999, "999"],
    [999.4, "999"],
    [1000, "1k"],
    [1500, "1.5k"],
    [2000, "2k"],
    [999_950, "1000k"],
    [1_000_000, "1.0M"],
    [1_250_000, "1.3M"],
    [999_999_999_999, "1000000.0M"],
    [-1500, "-1500"],
  ])("writes the count %d as %s", (value, text) => {
    expect(compactNumber(value)).toBe(text);
  });

  it.each([
    [1234.5, "$1234.50"],
    [999_999_999_999, "$999999999999.00"],
    [0.004, "$0.00"],
    [-12.5, "$-12.50"],
    [null, "—"],
  ])("writes the money %d as %s", (value, text) => {
    expect(money(value)).toBe(text);
  });

  it.each([
    [1.234, "1.23%"],
    [1000, "1000.00%"],
    [-2.5, "-2.50%"],
    [null, "—"],
  ])("writes the rate %d as %s", (value, text) => {
    expect(percent(value)).toBe(text);
  });
});

describe("display rules", () => {
  it.each([
    ["https://storage.example/ad.mp4", true],
    ["http://127.0.0.1:8080/ad-studio/media/vertical.mp4", true],
    ["file:///tmp/render/ad.mp4", false],
    ["javascript:alert(1)", false],
    ["/media/ad.mp4", false],
    ["", false],
    [undefined, false],
  ])("takes %s as a public video address: %s", (address, expected) => {
    expect(isPublicVideoUrl(address)).toBe(expected);
  });

  it("counts a 100-character caption with a 30-character link as 131, past the fold", () => {
    const length = facebookPostLength("c".repeat(100), "l".repeat(30));
    expect(length).toBe(131);
    expect(length > facebookFoldChars).toBe(true);
  });

  it.each([
    [{ status: "running", total: 0, completed: 0 }, 6],
    [{ status: "running", total: 4, completed: 1 }, 25],
    [{ status: "running", total: 2, completed: 5 }, 100],
    [{ status: "done", total: 4, completed: 3 }, 100],
  ])("draws the job %o at %d percent", (job, percent) => {
    expect(jobProgressPercent(job)).toBe(percent);
  });
});
