// Health goals, kept in one list with the Profile page: this page reads the fields it knows and keeps
// every field of an entry as it found it.
import { textOf } from "../shared";
import type { JsonRecord } from "../../decode";

export const kHealthGoalsKey = "profile_health_goals";

export interface GoalView {
  name: string;
  description: string;
  percent: number;
  current?: number;
  target?: number;
  unit: string;
}

// Profile writes free text ("5km"); a value that is not a finite number counts as absent.
function numberOf(entry: JsonRecord, key: string): number | undefined {
  const value = entry[key];
  const number = typeof value === "number" ? value : typeof value === "string" && value.trim() !== "" ? Number(value) : NaN;
  return Number.isFinite(number) ? number : undefined;
}

function clampPercent(value: number): number {
  return Number.isFinite(value) ? Math.min(100, Math.max(0, value)) : 0;
}

export function goalPercent(entry: JsonRecord): number {
  const progress = numberOf(entry, "progress");
  if (progress !== undefined) return clampPercent(progress);
  const current = numberOf(entry, "current_value");
  const target = numberOf(entry, "target");
  if (current === undefined || target === undefined) return 0;
  return clampPercent(Math.round((current / target) * 100));
}

export function goalView(entry: JsonRecord): GoalView {
  const view: GoalView = {
    name: textOf(entry, "name"),
    description: textOf(entry, "description"),
    percent: goalPercent(entry),
    unit: textOf(entry, "unit"),
  };
  const current = numberOf(entry, "current_value");
  const target = numberOf(entry, "target");
  if (current !== undefined && target !== undefined) {
    view.current = current;
    view.target = target;
  }
  return view;
}

/** Only `progress` says a goal is done; the score is the done share in whole percent. */
export function healthScore(goals: JsonRecord[]): { completed: number; total: number; score: number } {
  const completed = goals.filter((goal) => (numberOf(goal, "progress") ?? 0) >= 100).length;
  const total = goals.length;
  return { completed, total, score: total === 0 ? 0 : Math.round((completed / total) * 100) };
}

export interface GoalInput {
  name: string;
  description: string;
  target: string;
  unit: string;
}

export function newGoal(input: GoalInput, nowMs: number): JsonRecord {
  const goal: JsonRecord = { id: String(nowMs), name: input.name.trim(), description: input.description.trim() };
  const target = Number(input.target);
  if (input.target.trim() !== "" && Number.isFinite(target)) goal.target = target;
  if (input.unit.trim() !== "") goal.unit = input.unit.trim();
  goal.current_value = 0;
  goal.progress = 0;
  return goal;
}
