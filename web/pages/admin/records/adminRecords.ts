// The answers of the "/admin/" endpoints read into typed rows: lists are JSON arrays of rows, and a
// row or field of the wrong kind reads as absent rather than breaking the page.
import type { ExperimentRow } from "./abResults";
import type { CountRow, ModelRow } from "./modelUsage";
import { isRecord, type JsonRecord } from "../../../decode";

export interface AdminStats {
  numbers: Partial<Record<StatKey, number>>;
  topEvents: { name: string; count: number }[];
  toolUsage: CountRow[];
  funnel: { step: string; count: number }[];
  modelUsage: ModelRow[];
}

const statKeys = [
  "users_total",
  "users_7d",
  "active_users_7d",
  "active_users_7d_prev",
  "sessions_today",
  "sessions_7d",
  "sessions_7d_prev",
  "messages_today",
  "messages_7d",
  "messages_per_session",
  "messages_per_session_prev",
  "chat_started_today",
  "identified_sessions_7d",
  "anonymous_sessions_7d",
  "conversations_total",
  "documents_total",
  "drip_sent_today",
] as const;
export type StatKey = (typeof statKeys)[number];

export interface UserRow {
  id: string;
  email: string | null;
  createdAt: string;
  messageCount: number;
  sessionCount: number;
  lastSeen: string | null;
  deviceCount: number;
}

export interface SessionRow {
  sessionId: string;
  firstSeen: string;
  lastSeen: string;
  messageCount: number;
  chatStarted: boolean;
  ctaClicked: boolean;
  isIdentified: boolean;
}

export interface EventRow {
  id: string;
  createdAt: string;
  name: string;
  sessionId: string | null;
  userId: string | null;
  properties: JsonRecord;
}

export interface Shape {
  name: string;
  displayName: string | null;
  category: string;
  count: number;
  requestCount: number;
  source: string;
  svgFront: string | null;
  svgSide: string | null;
  svgTop: string | null;
}

export interface ShapeCatalog {
  globals: Shape[];
  userOnly: Shape[];
}

function numberAt(record: JsonRecord, key: string): number | undefined {
  const value = record[key];
  return typeof value === "number" && Number.isFinite(value) ? value : undefined;
}

function textAt(record: JsonRecord, key: string): string | null {
  const value = record[key];
  if (typeof value === "string") return value;
  return typeof value === "number" ? String(value) : null;
}

function rowsOf<T>(value: unknown, read: (record: JsonRecord) => T | null): T[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isRecord).flatMap((record) => {
    const row = read(record);
    return row === null ? [] : [row];
  });
}

function counted<K extends string>(key: K) {
  return (record: JsonRecord): ({ [P in K]: string } & { count: number }) | null => {
    const label = textAt(record, key);
    if (label === null) return null;
    return { [key]: label, count: numberAt(record, "count") ?? 0 } as { [P in K]: string } & { count: number };
  };
}

export function readStats(value: unknown): AdminStats | null {
  if (!isRecord(value)) return null;
  const numbers: Partial<Record<StatKey, number>> = {};
  for (const key of statKeys) {
    const number = numberAt(value, key);
    if (number !== undefined) numbers[key] = number;
  }
  return {
    numbers,
    topEvents: rowsOf(value.top_events_7d, counted("name")),
    toolUsage: rowsOf(value.tool_usage_7d, counted("tool")),
    funnel: rowsOf(value.web_to_app_funnel, counted("step")),
    modelUsage: rowsOf(value.model_usage_7d, (record) => {
      const provider = textAt(record, "provider");
      const model = textAt(record, "model");
      return provider === null || model === null ? null : { provider, model, count: numberAt(record, "count") ?? 0 };
    }),
  };
}

export function readUsers(value: unknown): UserRow[] {
  return rowsOf(value, (record) => {
    const id = textAt(record, "id");
    if (id === null) return null;
    return {
      id,
      email: textAt(record, "email"),
      createdAt: textAt(record, "created_at") ?? "",
      messageCount: numberAt(record, "message_count") ?? 0,
      sessionCount: numberAt(record, "session_count") ?? 0,
      lastSeen: textAt(record, "last_seen"),
      deviceCount: numberAt(record, "device_count") ?? 0,
    };
  });
}

export function readSessions(value: unknown): SessionRow[] {
  return rowsOf(value, (record) => {
    const sessionId = textAt(record, "session_id");
    if (sessionId === null) return null;
    return {
      sessionId,
      firstSeen: textAt(record, "first_seen") ?? "",
      lastSeen: textAt(record, "last_seen") ?? "",
      messageCount: numberAt(record, "message_count") ?? 0,
      chatStarted: record.chat_started === true,
      ctaClicked: record.cta_clicked === true,
      isIdentified: record.is_identified === true,
    };
  });
}

export function readEvents(value: unknown): EventRow[] {
  return rowsOf(value, (record) => {
    const name = textAt(record, "name");
    if (name === null) return null;
    return {
      id: textAt(record, "id") ?? "",
      createdAt: textAt(record, "created_at") ?? "",
      name,
      sessionId: textAt(record, "session_id"),
      userId: textAt(record, "user_id"),
      properties: isRecord(record.properties) ? record.properties : {},
    };
  });
}

function readShape(record: JsonRecord): Shape | null {
  const name = textAt(record, "name");
  if (name === null) return null;
  return {
    name,
    displayName: textAt(record, "display_name"),
    category: textAt(record, "category") ?? "",
    count: numberAt(record, "count") ?? 0,
    requestCount: numberAt(record, "request_count") ?? 0,
    source: textAt(record, "source") ?? "",
    svgFront: textAt(record, "svg_front"),
    svgSide: textAt(record, "svg_side"),
    svgTop: textAt(record, "svg_top"),
  };
}

export function readShapeCatalog(value: unknown): ShapeCatalog | null {
  if (!isRecord(value)) return null;
  return { globals: rowsOf(value.globals, readShape), userOnly: rowsOf(value.user_only, readShape) };
}

export function readExperiments(value: unknown): ExperimentRow[] {
  return rowsOf(value, (record) => {
    const experiment = textAt(record, "experiment");
    const variant = textAt(record, "variant");
    if (experiment === null || variant === null) return null;
    return {
      experiment,
      variant,
      impressions: numberAt(record, "impressions") ?? 0,
      clicks: numberAt(record, "clicks") ?? 0,
      ctr: numberAt(record, "ctr") ?? 0,
    };
  });
}
