// A stand-in for the shell's SQL service on the fake bridge: better-sqlite3 runs the page's exact
// statements, and answers travel in the service's shapes (row objects, [rowsAffected, lastInsertId]).
import Database from "better-sqlite3";
import { sql } from "../native";
import type { FakeBridge } from "./fakeBridge";

type Bound = unknown[] | Record<number, unknown>;

export interface SqlTransport {
  /** The database behind a loaded db string, to look at what the page wrote. */
  database(db: string): Database.Database;
  /** Plays the service having replaced a damaged file of `db`, kept aside as `name`. */
  setAside(db: string, name: string): void;
  /** Plays the service refusing to load `db` with `refusal` (an intact store it left in place), or no longer. */
  refuseLoad(db: string, refusal: string | null): void;
  closeAll(): void;
}

export type OpenDatabase = (db: string) => Database.Database;

const inMemory: OpenDatabase = () => new Database(":memory:");

// The service binds values[i] to parameter i + 1; better-sqlite3 treats "?N" as a named parameter, so
// statements that number their parameters get them by number.
// Like the service, whole numbers bind as integers, other numbers as reals, booleans as 1 and 0.
function sqlValue(value: unknown): unknown {
  if (typeof value === "boolean") return value ? 1n : 0n;
  if (typeof value === "number" && Number.isInteger(value)) return BigInt(value);
  return value;
}

// Like the service, a statement takes exactly as many values as its highest parameter number
// (better-sqlite3 itself checks plain "?" but would quietly ignore extra numbered values).
function bind(query: string, values: unknown[]): Bound {
  const outsideLiterals = query.replace(/'(?:[^']|'')*'/g, "''");
  const bound = values.map(sqlValue);
  const numbers = [...outsideLiterals.matchAll(/\?(\d+)/g)].map((match) => Number(match[1]));
  if (numbers.length === 0) return bound;
  const wanted = Math.max(...numbers);
  if (values.length !== wanted) {
    throw new RangeError(`the statement takes ${wanted} values, ${values.length} given`);
  }
  return Object.fromEntries(bound.map((value, index) => [index + 1, value]));
}

// Only "sqlite:" and a plain file name, which the service keeps in the app's data folder, or the
// in-memory "sqlite::memory:". A name holds no control character or line break, and none of
// SQLite's special names (":…").
function checkAddress(db: string): void {
  if (db === "sqlite::memory:") return;
  const name = db.startsWith("sqlite:") ? db.slice("sqlite:".length) : "";
  const breaksALine = [...name].some((c) => {
    const code = c.codePointAt(0) ?? 0;
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code === 0x2028 || code === 0x2029;
  });
  const isPlain = name !== "" && name !== "." && name !== ".." && !name.startsWith(":") && !/[/\\]/.test(name);
  if (!isPlain || breaksALine) throw new Error(`invalid database address ${db}`);
}

function plain<T>(value: T): T {
  return JSON.parse(JSON.stringify(value)) as T;
}

export function installSqlTransport(bridge: FakeBridge, open: OpenDatabase = inMemory): SqlTransport {
  const databases = new Map<string, Database.Database>();
  const setAside = new Map<string, string[]>();
  const refusals = new Map<string, string>();

  const loaded = (db: unknown): Database.Database => {
    const database = databases.get(String(db));
    if (!database) throw new Error(`database ${String(db)} not loaded`);
    return database;
  };

  const statement = (args: Record<string, unknown>) => {
    const values = Array.isArray(args.values) ? args.values : [];
    // SQLite would read only up to the NUL; the service refuses the query before anything runs.
    if (String(args.query).includes("\0")) throw new Error("the query holds a NUL character");
    const prepared = loaded(args.db).prepare(String(args.query));
    return { prepared, bound: bind(String(args.query), values) };
  };

  bridge.handle("plugin:sql|load", (args) => {
    const db = String(args.db);
    checkAddress(db);
    const refusal = refusals.get(db);
    if (refusal !== undefined) throw new Error(refusal);
    if (!databases.has(db)) databases.set(db, open(db));
    return db;
  });
  bridge.handle("plugin:sql|select", (args) => {
    const { prepared, bound } = statement(args);
    if (!prepared.reader) {
      prepared.run(bound);
      return [];
    }
    return plain(prepared.all(bound));
  });
  // Like the service, a write to a database opened read-only fails with the service's own words.
  bridge.handle("plugin:sql|execute", (args) => {
    const { prepared, bound } = statement(args);
    try {
      const result = prepared.run(bound);
      return [result.changes, Number(result.lastInsertRowid)];
    } catch (error) {
      if (error instanceof Database.SqliteError && error.code.startsWith("SQLITE_READONLY")) {
        throw new Error(sql.storeRefusals.readOnly);
      }
      if (error instanceof Database.SqliteError && error.code === "SQLITE_FULL") {
        throw new Error(sql.storeRefusals.full);
      }
      throw error;
    }
  });
  bridge.handle("plugin:sql|is_read_only", (args) => loaded(args.db).readonly);
  // Like the service, each name is answered once.
  bridge.handle("plugin:sql|take_damaged", (args) => {
    const names = setAside.get(String(args.db)) ?? [];
    setAside.delete(String(args.db));
    return names;
  });
  bridge.handle("plugin:sql|close", (args) => {
    databases.get(String(args.db))?.close();
    databases.delete(String(args.db));
    return true;
  });

  return {
    database: loaded,
    setAside(db, name) {
      setAside.set(db, [...(setAside.get(db) ?? []), name]);
    },
    refuseLoad(db, refusal) {
      if (refusal === null) refusals.delete(db);
      else refusals.set(db, refusal);
    },
    closeAll() {
      for (const database of databases.values()) database.close();
      databases.clear();
    },
  };
}
