// The export's file name: dated by the UTC day of the moment it is saved, not the local one.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { exportFileName } from "./exportFileName";

describe("the export's file name", () => {
  // Bogotá keeps UTC−5 all year: the first two moments are 23:30 on the 5th and 00:10 on the 6th there.
  const zone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = "America/Bogota";
  });
  afterAll(() => {
    process.env.TZ = zone;
  });

  it("is not the local date late in the evening", () => {
    expect(new Date("2026-01-06T04:30:00.000Z").getDate()).toBe(5);
    expect(exportFileName(new Date("2026-01-06T04:30:00.000Z"))).toBe("quvo-data-export-2026-01-06.json");
  });

  it.each([
    ["2026-01-06T04:30:00.000Z", "quvo-data-export-2026-01-06.json"],
    ["2026-01-06T05:10:00.000Z", "quvo-data-export-2026-01-06.json"],
    ["2026-01-05T23:59:59.999Z", "quvo-data-export-2026-01-05.json"],
  ])("is dated by the UTC day at %s", (at, name) => {
    expect(exportFileName(new Date(at))).toBe(name);
  });
});
