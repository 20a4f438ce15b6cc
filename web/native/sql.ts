// The shell's SQL storage service ("plugin:sql|…"): statements run on a database the shell keeps open.
import { invoke } from "./ipc";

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
