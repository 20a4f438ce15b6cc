// Lists and records kept as JSON text in the local store's metadata: a missing or damaged entry
import { reportFailure } from "../../logging";
// reads as nothing, so one bad write never breaks the page that reads it.
import { isRecord, type JsonRecord } from "../../decode";

export function parseJsonList(text: string): unknown[] {
  if (text === "") return [];
  try {
    const parsed: unknown = JSON.parse(text);
    return Array.isArray(parsed) ? parsed : [];
  } catch (error) {
    reportFailure("storedJson: parseJsonList", error);
    return [];
  }
}

/** The records of a stored list; anything else in it is skipped. */
export function parseRecordList(text: string): JsonRecord[] {
  return parseJsonList(text).filter(isRecord);
}

export function textOf(record: JsonRecord, key: string): string {
  const value = record[key];
  return typeof value === "string" ? value : "";
}
