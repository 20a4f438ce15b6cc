// The health page's rules: tints, goal progress and score, record summaries and their grouping.
import { describe, expect, it } from "vitest";
import { groupByType, summaryLine, type ClinicalRecord } from "./clinicalRecords";
import { goalPercent, goalView, healthScore, newGoal } from "./healthGoals";
import { bmiTint, progressTint, sleepTint } from "./tints";

describe("tints", () => {
  it.each([
    [18.4, "amber"],
    [18.5, "green"],
    [24.9, "green"],
    [25, "amber"],
    [29.9, "amber"],
    [30, "red"],
  ])("a BMI of %s is %s", (bmi, tint) => {
    expect(bmiTint(bmi)).toBe(tint);
  });

  it.each([
    [5.9, "red"],
    [6, "amber"],
    [6.9, "amber"],
    [7, "green"],
  ])("%s hours of sleep are %s", (hours, tint) => {
    expect(sleepTint(hours)).toBe(tint);
  });
});

describe("goals", () => {
  it.each([
    ["progress set", { progress: 40, target: 10, current_value: 10 }, 40],
    ["25 of 10", { target: 10, current_value: 25 }, 100],
    ["3 of 4", { target: 4, current_value: 3 }, 75],
    ["no target", { current_value: 3 }, 0],
    ["a target of free text from Profile", { target: "5km", current_value: 2 }, 0],
    ["numbers written as text", { target: "8", current_value: "2" }, 25],
    ["a target of 0", { target: 0, current_value: 0 }, 0],
    ["a negative current value", { target: 10, current_value: -5 }, 0],
    ["progress beyond 100", { progress: 140 }, 100],
  ])("%s gives %s %%", (_, goal, percent) => {
    expect(goalPercent(goal)).toBe(percent);
    expect(Number.isNaN(goalView(goal).percent)).toBe(false);
  });

  it("shows current and target only when both are numbers", () => {
    expect(goalView({ name: "Run", target: "5km", current_value: 2, unit: "km" })).not.toHaveProperty("current");
    expect(goalView({ name: "Run", target: 5, current_value: 2, unit: "km" })).toMatchObject({ current: 2, target: 5, unit: "km" });
    expect(goalView({ target: 5 }).name).toBe("");
  });

  it("scores two goals with one complete at 50, amber", () => {
    const score = healthScore([{ name: "Sleep", progress: 100 }, { name: "Run", progress: 20 }]);
    expect(score).toEqual({ completed: 1, total: 2, score: 50 });
    expect(progressTint(score.score)).toBe("amber");
  });

  it("writes a new goal with its optional fields left out when blank", () => {
    expect(newGoal({ name: " Walk ", description: "", target: "", unit: "" }, 1700)).toEqual({
      id: "1700",
      name: "Walk",
      description: "",
      current_value: 0,
      progress: 0,
    });
    expect(newGoal({ name: "Run", description: "daily", target: "5", unit: "km" }, 1)).toMatchObject({ target: 5, unit: "km" });
  });
});

describe("clinical records", () => {
  it.each([
    ["only a diagnosis", { diagnosis: "Sprained ankle" }, "Sprained ankle"],
    ["summary before notes", { notes: "later", summary: "first" }, "first"],
    ["blank fields skipped", { summary: "  ", findings: "Clear" }, "Clear"],
    ["any other text when none is named", { clinician: "Dr. Lee", code: 3 }, "Dr. Lee"],
    ["nothing", {}, ""],
    ["a long text", { text: "x".repeat(130) }, `${"x".repeat(120)}...`],
  ])("the summary line of %s", (_, content, line) => {
    expect(summaryLine(content)).toBe(line);
  });

  it("groups in the fixed order of the kinds, unknown kinds last", () => {
    const record = (id: string, recordType: string): ClinicalRecord => ({
      id,
      recordType,
      icdCodes: [],
      title: id,
      content: {},
      createdAt: "",
    });
    const groups = groupByType([
      record("a", "vital_signs"),
      record("b", "dental"),
      record("c", "consultation"),
      record("d", "lab_result"),
      record("e", "consultation"),
    ]);
    expect(groups.map((g) => [g.type, g.records.map((r) => r.id)])).toEqual([
      ["consultation", ["c", "e"]],
      ["lab_result", ["d"]],
      ["vital_signs", ["a"]],
      ["dental", ["b"]],
    ]);
  });
});
