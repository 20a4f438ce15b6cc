// Lists and records kept as JSON text: a missing or damaged entry reads as nothing (a damaged one is
// reported as `where`), so one bad write never breaks its reader.
import { isRecord, type JsonRecord } from "./isRecord";
import { storedJsonValue } from "../storage";

export function parseJsonList(text: string, where = "storedJson: parseJsonList"): unknown[] {
  const parsed = storedJsonValue(text, where);
  return Array.isArray(parsed) ? parsed : [];
}

/** The records of a stored list; anything else in it is skipped. */
export function parseRecordList(text: string, where?: string): JsonRecord[] {
  return parseJsonList(text, where).filter(isRecord);
}

export function textOf(record: JsonRecord, key: string): string {
  const value = record[key];
  return typeof value === "string" ? value : "";
}
