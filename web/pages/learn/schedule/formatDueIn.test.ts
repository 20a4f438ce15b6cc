// The due phrase rounds in steps: minutes, then hours, then days.
import { describe, expect, it } from "vitest";
import { formatDueIn } from "./formatDueIn";

const now = 1_000_000_000;
const minute = 60_000;

describe("formatDueIn", () => {
  it.each([
    ["already due", -5 * minute, { unit: "now" }],
    ["due this instant", 0, { unit: "now" }],
    ["30 seconds ahead", 30_000, { unit: "minutes", n: 1 }],
    ["10 seconds ahead", 10_000, { unit: "minutes", n: 1 }],
    ["59 minutes ahead", 59 * minute, { unit: "minutes", n: 59 }],
    ["59.6 minutes ahead", 59.6 * minute, { unit: "hours", n: 1 }],
    ["5 hours 20 minutes ahead", 320 * minute, { unit: "hours", n: 5 }],
    ["23 hours 40 minutes ahead", (23 * 60 + 40) * minute, { unit: "tomorrow" }],
    ["35 hours ahead", 35 * 60 * minute, { unit: "tomorrow" }],
    ["36 hours ahead", 36 * 60 * minute, { unit: "days", n: 2 }],
    ["15 days ahead", 15 * 24 * 60 * minute, { unit: "days", n: 15 }],
  ])("%s reads %j", (_case, ahead, phrase) => {
    expect(formatDueIn(now + ahead, now)).toEqual(phrase);
  });
});
