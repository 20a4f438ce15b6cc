// The person's own health records (metadata "health_records"), newest first.
import { textOf } from "../shared";
import type { JsonRecord } from "../../decode";

export const kHealthRecordsKey = "health_records";
export const recordTypes = ["vaccination", "checkup", "insurance", "prescription", "test"] as const;

export interface HealthRecordView {
  id: string;
  type: string;
  title: string;
  date: string;
  status: string;
  description: string;
  provider: string;
  nextDue: string;
  dosage: string;
  frequency: string;
}

export function recordView(entry: JsonRecord): HealthRecordView {
  return {
    id: textOf(entry, "id"),
    type: textOf(entry, "type"),
    title: textOf(entry, "title"),
    date: textOf(entry, "date"),
    status: textOf(entry, "status"),
    description: textOf(entry, "description"),
    provider: textOf(entry, "provider"),
    nextDue: textOf(entry, "nextDue"),
    dosage: textOf(entry, "dosage"),
    frequency: textOf(entry, "frequency"),
  };
}

export interface RecordInput {
  type: string;
  title: string;
  provider: string;
  date: string;
}

export function newRecord(input: RecordInput, nowMs: number): JsonRecord {
  const record: JsonRecord = {
    id: String(nowMs),
    type: input.type,
    title: input.title.trim(),
    date: input.date,
    status: "active",
    description: "",
  };
  if (input.provider.trim() !== "") record.provider = input.provider.trim();
  return record;
}
