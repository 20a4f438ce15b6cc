// Lists and records kept as JSON text in the local store's metadata: a missing or damaged entry
// reads as nothing, so one bad write never breaks the page that reads it.
import { isRecord, type JsonRecord } from "../../decode";
import { storedJsonValue } from "../../storage";

export function parseJsonList(text: string): unknown[] {
  const parsed = storedJsonValue(text, "storedJson: parseJsonList");
  return Array.isArray(parsed) ? parsed : [];
}

/** The records of a stored list; anything else in it is skipped. */
export function parseRecordList(text: string): JsonRecord[] {
  return parseJsonList(text).filter(isRecord);
}

export function textOf(record: JsonRecord, key: string): string {
  const value = record[key];
  return typeof value === "string" ? value : "";
}
