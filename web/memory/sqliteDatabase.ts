// Opens "sqlite:quvo.db" through the shell's SQL service and runs a schema on it, one statement
// after the other; answers the handle that later statements pass.
import { sql } from "../native";
import { quvoDatabase } from "./schema";

export async function openSqliteDatabase(schema: readonly string[]): Promise<string> {
  const db = await sql.load(quvoDatabase);
  for (const statement of schema) await sql.execute(db, statement);
  return db;
}
