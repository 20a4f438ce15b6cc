// Country codes, where the feedback form's location comes from, and finding a state or city in a list.
import { describe, expect, it, vi } from "vitest";
import { startingLocation, type CivicLocation } from "./civicLocation";
import { normalizeCountryCode, reportCountryCode } from "./countryCode";
import { findCity, findState } from "./regions";

describe("country codes", () => {
  it.each([
    [" jam ", "JM"],
    ["USA", "US"],
    ["vct", "VC"],
    ["GBR", ""],
    ["gb", "GB"],
    ["", ""],
    [null, ""],
  ])("normalises %j to %j", (code, normal) => {
    expect(normalizeCountryCode(code)).toBe(normal);
  });

  it.each([
    ["JM", "JAM"],
    ["US", "USA"],
    ["GB", "GB"],
  ])("files %s as %s", (iso, filed) => {
    expect(reportCountryCode(iso)).toBe(filed);
  });
});

const place = (country: string, state = "", city = ""): CivicLocation => ({ country, state, city });

describe("the starting location", () => {
  it.each([
    ["the link's country wins over the saved one", "JAM", place("US", "Texas", "Austin"), place("US", "Ohio", "Akron"), place("JM")],
    ["the saved state and city come with the saved country", null, place("jm", "Kingston", "Kingston"), place("US"), place("JM", "Kingston", "Kingston")],
    ["the network fills what the saved location lacks", null, place("US", "Ohio"), place("US", "Texas", "Akron"), place("US", "Ohio", "Akron")],
    ["the network's state is ignored for another country", "GB", place(""), place("US", "Ohio", "Akron"), place("GB")],
    ["the network's country fills an empty one", "GBR", place(""), place("US", "Ohio", "Akron"), place("US", "Ohio", "Akron")],
  ])("%s", async (_, link, saved, network, expected) => {
    expect(await startingLocation(link, saved, () => Promise.resolve(network))).toEqual(expected);
  });

  it("asks the network nothing when the saved location is complete, and survives its failure", async () => {
    const lookUp = vi.fn(() => Promise.reject(new Error("offline")));
    expect(await startingLocation(null, place("JM", "Kingston", "Kingston"), lookUp)).toEqual(place("JM", "Kingston", "Kingston"));
    expect(lookUp).not.toHaveBeenCalled();
    expect(await startingLocation("TT", place(""), lookUp)).toEqual(place("TT"));
  });
});

describe("finding a state or city", () => {
  const states = [
    { isoCode: "CA", name: "California" },
    { isoCode: "TX", name: "Texas" },
  ];
  it.each([
    ["tx", "TX"],
    [" california ", "CA"],
    ["Oregon", undefined],
    ["", undefined],
  ])("finds %j as %s", (wanted, code) => {
    expect(findState(states, wanted)?.isoCode).toBe(code);
  });

  it("matches a city by name in any case", () => {
    expect(findCity(["Austin", "Dallas"], "DALLAS")).toBe("Dallas");
    expect(findCity(["Austin"], "Houston")).toBeUndefined();
  });
});
