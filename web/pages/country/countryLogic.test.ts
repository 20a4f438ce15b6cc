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

describe("indicator values", () => {
  it.each([
    [1_234_567_890, "US$", "$1.2B"],
    [27.36e12, "US$", "$27.4T"],
    [19_420_000, "US$", "$19.4M"],
    [950_400.6, "US$", "$950,401"],
    // A deficit keeps its sign and is scaled by its size, not read as a small number.
    [-2_500_000_000, "US$", "-$2.5B"],
    [-950.4, "US$", "-$950"],
    [3.456, "%", "3.5%"],
    [72.34, "% of GDP", "72.3%"],
    [12345.6, "index", "12,345.6"],
    [null, "US$", "—"],
    [Number.NaN, "%", "—"],
  ])("%d in %j reads %j", (value, unit, expected) => {
    expect(indicatorValue(value, unit, "en")).toBe(expected);
  });

  it("writes plain figures, dollars and percentages with the locale's digits", () => {
    expect(indicatorValue(12345.5, "index", "de")).toBe("12.345,5");
    expect(indicatorValue(950_400, "US$", "de")).toBe("$950.400");
    expect(indicatorValue(1_234_567_890, "US$", "de")).toBe("$1,2B");
    expect(indicatorValue(3.456, "%", "de")).toBe("3,5%");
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
