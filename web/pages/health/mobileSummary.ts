// The summary computed on a phone or tablet from the healthkit plugin's samples.
import type { healthkit } from "../../native";
import type { HealthSummary } from "./healthSummary";
import { reportDropped, reportFailure } from "../../logging";
import { isRecord } from "../../decode";

/** The health plugin's calls this summary needs; tests hand in their own. */
export type HealthKit = Pick<typeof healthkit, "requestHealthAuthorization" | "queryHealthData">;

interface Sample {
  start: string;
  value: number;
}

const kTypes = ["steps", "heart_rate", "weight", "active_energy", "sleep"];
const kDayMs = 24 * 3600 * 1000;

function samplesOf(answer: unknown): Sample[] {
  if (!Array.isArray(answer)) return [];
  return answer.flatMap((item) =>
    isRecord(item) && typeof item.value === "number" && Number.isFinite(item.value)
      ? [{ start: typeof item.start === "string" ? item.start : "", value: item.value }]
      : [],
  );
}

const sum = (samples: Sample[]) => samples.reduce((total, sample) => total + sample.value, 0);
const oneDecimal = (value: number) => Math.round(value * 10) / 10;

export async function computeMobileSummary(health: HealthKit, now: Date): Promise<HealthSummary | null> {
  try {
    const granted = await health.requestHealthAuthorization(kTypes);
    if (granted !== true) return null;
  } catch (error) {
    reportFailure("mobileSummary: computeMobileSummary", error);
    return null;
  }
  const midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate());
  const query = (dataType: string, start: Date) =>
    health.queryHealthData({ dataType, start: start.toISOString(), end: now.toISOString() }).then(
      samplesOf,
      reportDropped(`mobileSummary: ${dataType}`, []),
    );
  const weekAgo = new Date(now.getTime() - 7 * kDayMs);
  const [steps, energy, heart, weight, sleep] = await Promise.all([
    query("steps", weekAgo),
    query("active_energy", midnight),
    query("heart_rate", weekAgo),
    query("weight", weekAgo),
    query("sleep", new Date(now.getTime() - kDayMs)),
  ]);

  const stepsToday = steps.filter((sample) => Date.parse(sample.start) >= midnight.getTime());
  const summary: HealthSummary = {
    steps: { today: Math.round(sum(stepsToday)), weekAvg: Math.round(sum(steps) / 7) },
    updatedAt: now.toISOString(),
  };
  if (sum(energy) > 0) summary.activeEnergy = { today: Math.round(sum(energy)), unit: "kcal" };
  const lastHeart = heart.at(-1);
  if (lastHeart) summary.heartRate = { latest: Math.round(lastHeart.value), unit: "bpm" };
  const lastWeight = weight.at(-1);
  if (lastWeight) summary.weight = { value: oneDecimal(lastWeight.value), unit: "kg" };
  if (sum(sleep) > 0) summary.sleep = { durationHours: oneDecimal(sum(sleep)) };
  return summary;
}
