// Clinical records from the server, grouped by kind and summed up in one line each.
import { textOf } from "../shared";
import { isRecord, type JsonRecord } from "../../decode";

export const clinicalTypes = [
  "consultation",
  "lab_result",
  "prescription",
  "imaging",
  "procedure",
  "vaccination",
  "vital_signs",
] as const;

export interface ClinicalRecord {
  id: string;
  recordType: string;
  icdCodes: string[];
  title: string;
  content: JsonRecord;
  createdAt: string;
}

const kSummaryFields = ["summary", "notes", "description", "findings", "diagnosis", "text"];
const kSummaryLength = 120;

export function clinicalRecordsOf(answer: unknown): ClinicalRecord[] {
  const records = isRecord(answer) && Array.isArray(answer.records) ? answer.records : [];
  return records.filter(isRecord).map((record) => ({
    id: textOf(record, "id"),
    recordType: textOf(record, "recordType"),
    icdCodes: Array.isArray(record.icdCodes) ? record.icdCodes.filter((c): c is string => typeof c === "string") : [],
    title: textOf(record, "title"),
    content: isRecord(record.content) ? record.content : {},
    createdAt: textOf(record, "createdAt"),
  }));
}

export function summaryLine(content: JsonRecord): string {
  const named = kSummaryFields.map((key) => textOf(content, key)).find((text) => text.trim() !== "");
  const any = Object.values(content).find((value): value is string => typeof value === "string" && value.trim() !== "");
  const line = (named ?? any ?? "").trim();
  return line.length > kSummaryLength ? `${line.slice(0, kSummaryLength)}...` : line;
}

/** Groups in the fixed order of the kinds; kinds the page does not know follow, in order of appearance. */
export function groupByType(records: ClinicalRecord[]): { type: string; records: ClinicalRecord[] }[] {
  const known: readonly string[] = clinicalTypes;
  const others = [...new Set(records.map((r) => r.recordType).filter((type) => !known.includes(type)))];
  return [...known, ...others]
    .map((type) => ({ type, records: records.filter((r) => r.recordType === type) }))
    .filter((group) => group.records.length > 0);
}
