// The app's database file as a person reading the disk sees it.
import Database from "better-sqlite3";

/** Every row of every table of the database, as `sqlite3 quvo.db .dump` shows them. */
export function dumpOf(file: string): string {
  const db = new Database(file, { readonly: true, fileMustExist: true });
  try {
    const tables = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table'").all() as { name: string }[];
    return tables.map(({ name }) => JSON.stringify(db.prepare(`SELECT * FROM "${name}"`).all())).join("\n");
  } finally {
    db.close();
  }
}
