// Opens "sqlite:quvo.db" through the shell's SQL service and runs a schema on it, one statement
// after the other; answers the handle that later statements pass. A damaged file the shell replaced
// at its opening is noted, for the person to be told, and so is an intact one that the shell left
// in place because it cannot be read, written or had now. What the connection deletes or replaces
// is overwritten in the file, so that a text sealed in place of its plain form leaves no plain copy.
import { reportDropped } from "../../logging";
import { sql } from "../../native";
import { quvoDatabase } from "./schema";
import { noteStoreOpened, noteStoreRefusal, noteStoreReset } from "./storeReset";

async function noteDamage(db: string): Promise<void> {
  const damaged = await sql.takeDamaged(db);
  if (damaged.length > 0) noteStoreReset();
}

/** Rejects as `error` did, after noting a refusal the person should hear of. */
export function noteRefused(error: unknown): never {
  noteStoreRefusal(error);
  throw error;
}

export async function openSqliteDatabase(schema: readonly string[]): Promise<string> {
  const db = await sql.load(quvoDatabase).catch(noteRefused);
  // Only a notice hangs on these: the database serves either way.
  await noteDamage(db).catch(reportDropped("openSqliteDatabase: damaged files"));
  noteStoreOpened(await sql.isReadOnly(db).catch(reportDropped("openSqliteDatabase: read-only", false)));
  // A store that takes no writes deletes nothing either: it serves without the setting.
  await sql.execute(db, "PRAGMA secure_delete = ON").catch(reportDropped("openSqliteDatabase: secure delete"));
  for (const statement of schema) await sql.execute(db, statement);
  return db;
}
