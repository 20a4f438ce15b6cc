// Leaders of the A/B experiments: the top CTR leads with its margin; a lone variant and a zero top
// lead nothing; equal leaders both lead with no margin.
import { describe, expect, it } from "vitest";
import { experimentResults, type ExperimentRow } from "./abResults";

const row = (experiment: string, variant: string, ctr: number): ExperimentRow => ({ experiment, variant, impressions: 100, clicks: ctr, ctr });
const leaders = (rows: ExperimentRow[]) =>
  experimentResults(rows).map((result) => ({
    experiment: result.experiment,
    margin: Math.round(result.margin * 10) / 10,
    leading: result.rows.filter((entry) => entry.isLeading).map((entry) => entry.row.variant),
  }));

describe("experimentResults", () => {
  it("groups by experiment in order of first appearance and marks the clear leader with its margin", () => {
    const rows = [row("headline", "a", 5.4), row("button", "control", 7.4), row("headline", "b", 9), row("headline", "c", 6.1)];
    expect(leaders(rows)).toEqual([
      { experiment: "headline", margin: 2.9, leading: ["b"] },
      { experiment: "button", margin: 0, leading: [] },
    ]);
    expect(experimentResults(rows)[0]?.rows.map((entry) => entry.row.variant)).toEqual(["a", "b", "c"]);
  });

  it.each([
    ["a single variant", [row("solo", "a", 12)], []],
    ["a tie", [row("tie", "a", 4), row("tie", "b", 4)], ["a", "b"]],
    ["a zero top", [row("cold", "a", 0), row("cold", "b", 0)], []],
  ])("%s", (_case, rows, expected) => {
    const [result] = leaders(rows);
    expect(result?.leading).toEqual(expected);
    expect(result?.margin).toBe(0);
  });
});
