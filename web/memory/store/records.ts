// The records the local store hands out, the same on both back ends: camel-case fields, texts opened.

/**
 * Set on a record one of whose sealed texts could not be opened (that text reads as ""), so that
 * nothing sends the empty text on as if it were the record's content.
 */
export interface MaybeUnreadable {
  unreadable?: true;
}

export interface Turn extends MaybeUnreadable {
  id: string;
  sessionId: string;
  userMessage: string;
  assistantMessage: string;
  createdAt: number;
}

export interface Embedding extends MaybeUnreadable {
  id: string;
  text: string;
  vector: number[];
  createdAt: number;
}

export interface EntityInput {
  id: string;
  type: string;
  name: string;
  confidence: number;
  [field: string]: unknown;
}

export interface Entity extends EntityInput {
  createdAt: number;
}

/** The creation time an entity to store carries, if any (a record moved keeps its own). */
export function givenCreatedAt(entity: EntityInput): number | undefined {
  return typeof entity.createdAt === "number" ? entity.createdAt : undefined;
}

export interface Relationship {
  key: string;
  fromId: string;
  toId: string;
  type: string;
  weight: number;
  updatedAt: number;
}

export const dataAccessKinds = ["calendar", "reminders", "email", "clipboard", "screen"] as const;

export type DataAccessKind = (typeof dataAccessKinds)[number];

export type DataAccess = Record<DataAccessKind, boolean>;

export function dataAccessKey(kind: DataAccessKind): string {
  return `data_access_${kind}`;
}

/** The metadata entry that switches one source on or off. */
export function dataAccessSetting(kind: DataAccessKind, on: boolean): [key: string, value: string] {
  return [dataAccessKey(kind), on ? "true" : "false"];
}

/** Each source is on unless its key holds exactly "false". */
export function dataAccessFrom(valueOf: (key: string) => string | undefined): DataAccess {
  return Object.fromEntries(
    dataAccessKinds.map((kind) => [kind, valueOf(dataAccessKey(kind)) !== "false"]),
  ) as DataAccess;
}

export function relationshipKey(fromId: string, toId: string, type: string): string {
  return `${fromId}||${toId}||${type}`;
}

export const turnLifetimeMs = 604_800_000;

export const embeddingCap = 500;
