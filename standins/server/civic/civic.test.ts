// Civic reports are filed for signed-in users only, refused when malformed, and counted per country, in
// the country statistics on top of the seeded counts.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signedInStandin, startTestStandin } from "../test/harness";

const live = signedInStandin();
// A null token sends no session.
const call = (method: string, path: string, body?: unknown, token: string | null = live.session.access_token) =>
  send(live.standin, method, path, body, token ?? undefined);

const report = { country: "JAM", state: "Kingston", category: "public_safety", title: "Broken light", description: "Dark corner" };

describe("civic reports", () => {
  it("files a report and counts it under its country for the dashboard", async () => {
    const filed = await call("POST", "/civic/feedback", { ...report, subcategory: "Traffic safety" });
    expect(filed.status).toBe(201);
    await call("POST", "/civic/feedback", { ...report, category: "utilities" });
    await call("POST", "/civic/feedback", { ...report, country: "GB" });
    expect(await (await call("GET", "/civic/feedback?country=jam", undefined, null)).json()).toEqual({
      country: "JAM",
      total: 2,
      categories: [
        { category: "public_safety", count: 1 },
        { category: "utilities", count: 1 },
      ],
    });
    expect(live.standin.server.services.state.civicReports[0]).toMatchObject({ city: null, subcategory: "Traffic safety" });
  });

  it.each([
    ["no session", report, null, 401],
    ["an unknown category", { ...report, category: "weather" }, "token", 400],
    ["a country that is no code", { ...report, country: "Jamaica" }, "token", 400],
    ["a blank title", { ...report, title: "  " }, "token", 400],
  ])("refuses %s", async (_, body, token, status) => {
    const response = await call("POST", "/civic/feedback", body, token === null ? null : live.session.access_token);
    expect(response.status).toBe(status);
    expect(live.standin.server.services.state.civicReports).toEqual([]);
  });

  it("answers a network location of the stand-in's own", async () => {
    expect(await (await call("GET", "/geo/ip", undefined, null)).json()).toMatchObject({ country: "US", state: "California" });
  });

  it("answers the country it is set to, as written and without a place in the United States", async () => {
    const elsewhere = await startTestStandin({ geoCountry: "jm" });
    try {
      expect(await (await send(elsewhere, "GET", "/geo/ip")).json()).toEqual({ country: "jm", source: "local stand-in" });
    } finally {
      await elsewhere.close();
    }
  });
});

describe("country statistics", () => {
  interface Stats {
    total: number;
    by_category: { category: string; count: number }[];
    by_ministry: { ministry_id: string; name: string; count: number }[];
  }
  const stats = async (path: string) => (await (await call("GET", path, undefined, null)).json()) as Stats;

  it("adds received reports to the seeded counts, by category and by agency, largest first", async () => {
    const before = await stats("/civic/stats/JAM");
    expect(before.total).toBe(before.by_category.reduce((sum, row) => sum + row.count, 0));
    expect(before.by_ministry.reduce((sum, row) => sum + row.count, 0)).toBe(before.total);
    await call("POST", "/civic/feedback", { ...report, category: "aging" });
    const after = await stats("/civic/stats/jam");
    expect(after.total).toBe(before.total + 1);
    expect(after.by_category).toContainEqual({ category: "aging", count: 1 });
    expect(after.by_ministry).toContainEqual(expect.objectContaining({ name: "Ministry of Social Development" }));
    const counts = after.by_category.map((row) => row.count);
    expect(counts).toEqual([...counts].sort((a, b) => b - a));
  });

  it("answers zero for a country without reports and refuses a code that is not three letters", async () => {
    expect(await stats("/civic/stats/DEU")).toEqual({ total: 0, by_category: [], by_ministry: [] });
    expect((await call("GET", "/civic/stats/DE", undefined, null)).status).toBe(400);
  });
});
