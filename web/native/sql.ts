// The shell's SQL storage service ("plugin:sql|…"): statements run on a database the shell keeps open.
import { invoke } from "./ipc";

/**
 * The shell's words, read verbatim, for a store that is intact but cannot be used as it is now: it
 * is left where it is, and the person is told why.
 */
export const storeRefusals = {
  busy: "the database is in use by another program; it is left as it is",
  unreadable: "the database cannot be read; it is left as it is",
  readOnly: "the database cannot be written; it is left as it is",
  full: "the disk is full, so nothing more can be saved; the database is left as it is",
  journalLeft:
    "the database has an unfinished change that cannot be undone in a folder that cannot be written; it is left as it is",
} as const;

/** A bound value: the service binds `values[i]` to the statement's parameter i + 1 ("?" or "?N"). */
export type SqlValue = string | number | null;

/** Rows affected and the last inserted row id, as the service answers an execute. */
export type ExecuteAnswer = [rowsAffected: number, lastInsertId: number];

/** Opens (or joins) a database such as "sqlite:quvo.db"; answers the handle later calls pass as `db`. */
export function load(db: string): Promise<string> {
  return invoke<string>("plugin:sql|load", { db });
}

/** Rows as objects keyed by column name or alias; INTEGER and REAL columns arrive as numbers. */
export function select<Row>(db: string, query: string, values: SqlValue[] = []): Promise<Row[]> {
  return invoke<Row[]>("plugin:sql|select", { db, query, values });
}

export function execute(db: string, query: string, values: SqlValue[] = []): Promise<ExecuteAnswer> {
  return invoke<ExecuteAnswer>("plugin:sql|execute", { db, query, values });
}

export function close(db: string): Promise<boolean> {
  return invoke<boolean>("plugin:sql|close", { db });
}

/**
 * The names under which the shell kept damaged files of `db` aside, replacing them with a fresh
 * database, since this was last asked; each is answered once.
 */
export function takeDamaged(db: string): Promise<string[]> {
  return invoke<string[]>("plugin:sql|take_damaged", { db });
}

/** Whether `db` could be opened only for reading, so that nothing new is saved to it. */
export function isReadOnly(db: string): Promise<boolean> {
  return invoke<boolean>("plugin:sql|is_read_only", { db });
}
