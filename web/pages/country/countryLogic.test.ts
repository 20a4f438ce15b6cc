// The dashboard's pure rules: the country of an address, value formats, the sparkline's geometry and
// the category bars.
import { describe, expect, it } from "vitest";
import { barPercent } from "./barPercent";
import { dashboardCountry } from "./dashboardCountry";
import { indicatorValue } from "./indicatorValue";
import { sparklinePaths } from "./sparkline";

describe("the country of an address", () => {
  it("reads the code in any letter case and answers both codes, the name and the flag", () => {
    const upper = dashboardCountry("US", "en");
    expect(upper).toEqual({ alpha2: "US", alpha3: "USA", name: "United States", flag: "🇺🇸" });
    expect(dashboardCountry("us", "en")).toEqual(upper);
    expect(dashboardCountry("jm", "de")).toMatchObject({ alpha3: "JAM", name: "Jamaika" });
  });

  it.each(["xx", "", "usa", "u", undefined])("knows no country for %j", (value) => {
    expect(dashboardCountry(value, "en")).toBeNull();
  });
});

describe.each(["en", "de"])("indicator values in %s", (locale) => {
  // The scaled dollars and the percentages carry one decimal after a point and no grouping in every
  // language; only small dollars and plain figures are written as the locale writes numbers.
  it.each([
    [999_999, "US$", "$999,999", "$999.999"],
    [1_000_000, "US$", "$1.0M", "$1.0M"],
    [19_420_000, "US$", "$19.4M", "$19.4M"],
    [999_950_000, "US$", "$1000.0M", "$1000.0M"],
    [1_234_567_890, "US$", "$1.2B", "$1.2B"],
    [999_999_999_999, "US$", "$1000.0B", "$1000.0B"],
    [27.36e12, "US$", "$27.4T", "$27.4T"],
    [1234.5e12, "US$", "$1234.5T", "$1234.5T"],
    [950_400.6, "US$", "$950,401", "$950.401"],
    // A deficit keeps its sign and is scaled by its size, not read as a small number.
    [-2_500_000_000, "US$", "-$2.5B", "-$2.5B"],
    [-950.4, "US$", "-$950", "-$950"],
    [3.456, "%", "3.5%", "3.5%"],
    [72.34, "% of GDP", "72.3%", "72.3%"],
    [1000, "%", "1000.0%", "1000.0%"],
    [-1493.44, "%", "-1493.4%", "-1493.4%"],
    [12345.6, "index", "12,345.6", "12.345,6"],
    [null, "US$", "—", "—"],
    [Number.NaN, "%", "—", "—"],
  ])("%d in %j reads %j in English, %j in German", (value, unit, english, german) => {
    expect(indicatorValue(value, unit, locale)).toBe(locale === "en" ? english : german);
  });
});

describe("the sparkline", () => {
  it("draws nothing from fewer than two real points", () => {
    expect(sparklinePaths([{ year: 2020, value: 5 }], 9)).toBeNull();
    expect(sparklinePaths([{ year: 2020, value: 5 }, { year: 2021, value: null }], null)).toBeNull();
  });

  it("lays equal values flat on the bottom margin", () => {
    const paths = sparklinePaths([{ year: 2020, value: 4 }, { year: 2021, value: 4 }, { year: 2022, value: 4 }], null)!;
    expect(paths.line).toBe("M0,37 L50,37 L100,37");
    expect(paths.area).toBe("M0,40 L0,37 L50,37 L100,37 L100,40 Z");
    expect(paths.projection).toBeNull();
  });

  it("skips gaps, counts the projection in both ranges, and dashes from the last real point to it", () => {
    const paths = sparklinePaths(
      [
        { year: 2020, value: 10 },
        { year: 2021, value: null },
        { year: 2022, value: 20 },
      ],
      30,
    )!;
    // Years 2020-2023 span 0-100; values 10-30 span 37-3.
    expect(paths.line).toBe("M0,37 L66.67,20");
    expect(paths.area).toBe("M0,40 L0,37 L66.67,20 L66.67,40 Z");
    expect(paths.projection).toBe("M66.67,20 L100,3");
  });
});

describe("category bars", () => {
  it.each([
    [5, 10, 50],
    [10, 10, 100],
    [1, 3, 33],
    // Rows scaled to one that is not the largest never run past the track.
    [15, 10, 100],
    [0, 10, 0],
    [3, 0, 0],
  ])("%d of %d is %d %%", (count, largest, percent) => {
    expect(barPercent(count, largest)).toBe(percent);
  });
});
