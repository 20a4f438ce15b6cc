// The macro indicators of a featured country: the six series, their projections, and nothing for others.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signedInStandin } from "../test/harness";

const live = signedInStandin();

interface Indicator {
  code: string;
  unit: string;
  latest: number | null;
  latest_year: number | null;
  series: { year: number; value: number | null }[];
  projection: number | null;
}

const indicatorsOf = async (code: string) =>
  ((await (await send(live.standin, "GET", `/intel/macro/${code}`)).json()) as { indicators: Indicator[] }).indicators;

describe("macro indicators", () => {
  it("answers the six World Bank series of a featured country, each ending at its latest value", async () => {
    const indicators = await indicatorsOf("jam");
    expect(indicators.map((indicator) => indicator.code)).toEqual([
      "NY.GDP.MKTP.CD",
      "NY.GDP.MKTP.KD.ZG",
      "FP.CPI.TOTL.ZG",
      "SL.UEM.TOTL.ZS",
      "GC.DOD.TOTL.GD.ZS",
      "NE.TRD.GNFS.ZS",
    ]);
    for (const indicator of indicators) {
      expect(indicator.series.length).toBeGreaterThan(2);
      expect(indicator.series.at(-1)).toEqual({ year: indicator.latest_year, value: indicator.latest });
      expect(typeof indicator.projection).toBe("number");
    }
    expect(indicators[0]).toMatchObject({ unit: "US$", latest: 19.42e9 });
  });

  it("leaves an unpublished figure without a value, and has none for a country it does not cover", async () => {
    const unemployment = (await indicatorsOf("ATG")).find((indicator) => indicator.code === "SL.UEM.TOTL.ZS");
    expect(unemployment).toMatchObject({ latest: null, series: [], projection: null });
    expect(await indicatorsOf("DEU")).toEqual([]);
    expect((await send(live.standin, "GET", "/intel/macro/JM")).status).toBe(400);
  });
});
