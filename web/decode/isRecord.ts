// The one test that a value of unknown shape (a server's answer, stored JSON) is a keyed record whose
// fields may be read: arrays and null are not.

export type JsonRecord = Record<string, unknown>;

export function isRecord(value: unknown): value is JsonRecord {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}
