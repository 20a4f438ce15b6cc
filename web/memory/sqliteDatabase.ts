// Opens "sqlite:quvo.db" through the shell's SQL service and runs a schema on it, one statement
// after the other; answers the handle that later statements pass. A damaged file the shell replaced
// at its opening is noted, for the person to be told. What the connection deletes or replaces is
// overwritten in the file, so that a text sealed in place of its plain form leaves no plain copy.
import { reportDropped } from "../logging";
import { sql } from "../native";
import { quvoDatabase } from "./schema";
import { noteStoreReset } from "./storeReset";

async function noteDamage(db: string): Promise<void> {
  const damaged = await sql.takeDamaged(db);
  if (damaged.length > 0) noteStoreReset();
}

export async function openSqliteDatabase(schema: readonly string[]): Promise<string> {
  const db = await sql.load(quvoDatabase);
  // Only a notice hangs on it: the fresh database serves either way.
  await noteDamage(db).catch(reportDropped("openSqliteDatabase: damaged files"));
  await sql.execute(db, "PRAGMA secure_delete = ON");
  for (const statement of schema) await sql.execute(db, statement);
  return db;
}
