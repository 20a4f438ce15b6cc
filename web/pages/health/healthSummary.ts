// The Apple Health summary: the desktop command's answer, the phone's own computation, and the cache.
import { isRecord, type JsonRecord } from "../../decode";
import { storedJsonValue } from "../../storage";

export interface HealthSummary {
  available?: boolean;
  authorized?: boolean;
  updatedAt?: string;
  heartRate?: { latest?: number; unit?: string; restingAvg?: number };
  bloodPressure?: { systolic?: number; diastolic?: number; unit?: string };
  weight?: { value?: number; unit?: string };
  bmi?: { value?: number };
  steps?: { today?: number; weekAvg?: number };
  distance?: { today?: number; unit?: string };
  activeEnergy?: { today?: number; unit?: string };
  sleep?: { durationHours?: number; bedtime?: string; waketime?: string; quality?: string };
}

type Shape = Readonly<Record<string, "number" | "string">>;

const groups: Readonly<Record<string, Shape>> = {
  heartRate: { latest: "number", unit: "string", restingAvg: "number" },
  bloodPressure: { systolic: "number", diastolic: "number", unit: "string" },
  weight: { value: "number", unit: "string" },
  bmi: { value: "number" },
  steps: { today: "number", weekAvg: "number" },
  distance: { today: "number", unit: "string" },
  activeEnergy: { today: "number", unit: "string" },
  sleep: { durationHours: "number", bedtime: "string", waketime: "string", quality: "string" },
};

// Keeps only members of the expected kind: a null resting average or a text where a number belongs is
// simply not there.
function pick(value: JsonRecord, shape: Shape): JsonRecord {
  const picked: JsonRecord = {};
  for (const [key, kind] of Object.entries(shape)) {
    const member = value[key];
    if (kind === "number" ? typeof member === "number" && Number.isFinite(member) : typeof member === "string") {
      picked[key] = member;
    }
  }
  return picked;
}

/** A summary from outside input, or null when it is not an object. */
export function healthSummaryOf(value: unknown): HealthSummary | null {
  if (!isRecord(value)) return null;
  const summary: JsonRecord = {};
  if (typeof value.available === "boolean") summary.available = value.available;
  if (typeof value.authorized === "boolean") summary.authorized = value.authorized;
  if (typeof value.updatedAt === "string") summary.updatedAt = value.updatedAt;
  for (const [name, shape] of Object.entries(groups)) {
    const group = value[name];
    if (isRecord(group)) summary[name] = pick(group, shape);
  }
  return summary as HealthSummary;
}

/** Parsed from stored or answered JSON text; anything unreadable is no summary. */
export function parseHealthSummary(text: string): HealthSummary | null {
  return healthSummaryOf(storedJsonValue(text, "healthSummary: parseHealthSummary"));
}
