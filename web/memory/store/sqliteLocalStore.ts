// The local store on the native host: SQLite through the shell's SQL service, every value bound.
// While the database cannot be opened, reads answer empty and writes do nothing.
import { sql, type SqlValue } from "../../native";
import { ownerOf } from "./accountScope";
import type { LocalStore, MetaEntry, StoreClock } from "./localStoreShape";
import { newTurn } from "./newTurn";
import {
  dataAccessFrom,
  dataAccessSetting,
  embeddingCap,
  givenCreatedAt,
  relationshipKey,
  turnLifetimeMs,
  type Embedding,
  type Entity,
  type Relationship,
  type Turn,
} from "./records";
import { localStoreSchema } from "./schema";
import { serialized } from "./serialized";
import { sharedAttempt } from "./sharedAttempt";
import { noteRefused, openSqliteDatabase } from "./sqliteDatabase";
import { reportDropped, reportFailure } from "../../logging";
import { parseJsonList } from "../../decode";

interface ConversationRow {
  id: string;
  session_id: string;
  user_message: string;
  assistant_message: string;
  created_at: number;
}

interface EmbeddingRow {
  id: string;
  text: string;
  vector: string;
  created_at: number;
}

interface EntityRow {
  id: string;
  type: string;
  name: string;
  confidence: number;
  created_at: number;
}

interface RelationshipRow {
  key: string;
  from_id: string;
  to_id: string;
  type: string;
  weight: number;
  updated_at: number;
}

const selectDataAccess =
  "SELECT key, value FROM metadata WHERE key IN ('data_access_calendar','data_access_reminders','data_access_email','data_access_clipboard','data_access_screen')";

const clearStatements = [
  "DELETE FROM conversations",
  "DELETE FROM embeddings",
  "DELETE FROM entities",
  "DELETE FROM relationships",
  "DELETE FROM metadata",
];

const selectNewestTurns = "SELECT * FROM conversations ORDER BY created_at DESC LIMIT ?1";

const selectTopEntities =
  "SELECT e.id, e.type, e.name, e.confidence, e.created_at FROM entities e LEFT JOIN (" +
  "SELECT from_id AS eid, SUM(weight) AS w FROM relationships GROUP BY from_id UNION ALL " +
  "SELECT to_id AS eid, SUM(weight) AS w FROM relationships GROUP BY to_id" +
  ") rw ON rw.eid = e.id GROUP BY e.id ORDER BY COALESCE(SUM(rw.w), 0) DESC LIMIT ?1";

function turnOf(row: ConversationRow): Turn {
  return {
    id: row.id,
    sessionId: row.session_id,
    userMessage: row.user_message,
    assistantMessage: row.assistant_message,
    createdAt: row.created_at,
  };
}

function vectorOf(text: string): number[] {
  return parseJsonList(text, "sqliteLocalStore: vectorOf").map(Number);
}

function embeddingOf(row: EmbeddingRow): Embedding {
  return { id: row.id, text: row.text, vector: vectorOf(row.vector), createdAt: row.created_at };
}

function entityOf(row: EntityRow): Entity {
  return { id: row.id, type: row.type, name: row.name, confidence: row.confidence, createdAt: row.created_at };
}

function relationshipOf(row: RelationshipRow): Relationship {
  return {
    key: row.key,
    fromId: row.from_id,
    toId: row.to_id,
    type: row.type,
    weight: row.weight,
    updatedAt: row.updated_at,
  };
}

export function createSqliteLocalStore({ now = Date.now }: StoreClock = {}): LocalStore {
  const connect = sharedAttempt(() =>
    openSqliteDatabase(localStoreSchema).catch((error: unknown) => {
      reportFailure("sqliteLocalStore: open", error);
      throw error;
    }),
  );
  const database = () => connect().catch(reportDropped("sqliteLocalStore: connect", null));

  const rows = async <Row>(query: string, values: SqlValue[] = []): Promise<Row[]> => {
    const db = await database();
    return db === null ? [] : sql.select<Row>(db, query, values).catch(noteRefused);
  };

  /** Whether the statement ran (false: no database). */
  const run = async (query: string, values: SqlValue[] = []): Promise<boolean> => {
    const db = await database();
    if (db === null) return false;
    await sql.execute(db, query, values).catch(noteRefused);
    return true;
  };

  const countOf = async (query: string): Promise<number> => (await rows<{ n: number }>(query))[0]?.n ?? 0;

  const setMeta = async (key: string, value: string): Promise<void> => {
    await run(
      "INSERT INTO metadata (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
      [key, value],
    );
  };

  const newestTurns = async (n: number): Promise<Turn[]> =>
    (await rows<ConversationRow>(selectNewestTurns, [n])).map(turnOf);

  // Counted among the embeddings of the owner of the one written. Two upserts that both count before
  // either deletes would both delete the same excess.
  const capEmbeddings = serialized(async (written: string) => {
    const owner = ownerOf(written);
    const found = await rows<{ id: string }>("SELECT id FROM embeddings ORDER BY created_at ASC");
    const own = found.filter((row) => ownerOf(row.id) === owner);
    for (const { id } of own.slice(0, Math.max(0, own.length - embeddingCap))) {
      await run("DELETE FROM embeddings WHERE id = ?1", [id]);
    }
  });

  return {
    async getMeta(key) {
      return (await rows<{ value: string }>("SELECT value FROM metadata WHERE key = ?1", [key]))[0]?.value ?? "";
    },
    setMeta,
    async deleteMeta(key) {
      await run("DELETE FROM metadata WHERE key = ?1", [key]);
    },
    allMeta: () => rows<MetaEntry>("SELECT key, value FROM metadata"),
    async getDataAccess() {
      const found = await rows<{ key: string; value: string }>(selectDataAccess);
      const stored = new Map(found.map((row) => [row.key, row.value]));
      return dataAccessFrom((key) => stored.get(key));
    },
    async setDataAccess(kind, on) {
      await setMeta(...dataAccessSetting(kind, on));
    },
    async saveTurn(sessionId, userText, replyText) {
      const turn = newTurn(sessionId, userText, replyText, now());
      const stored = await run(
        "INSERT INTO conversations (id, session_id, user_message, assistant_message, created_at) VALUES (?1, ?2, ?3, ?4, ?5)",
        [turn.id, turn.sessionId, turn.userMessage, turn.assistantMessage, turn.createdAt],
      );
      return stored ? turn.id : undefined;
    },
    async importTurn(turn) {
      await run(
        "INSERT OR IGNORE INTO conversations (id, session_id, user_message, assistant_message, created_at) VALUES (?1, ?2, ?3, ?4, ?5)",
        [turn.id, turn.sessionId, turn.userMessage, turn.assistantMessage, turn.createdAt],
      );
    },
    async listTurns(sessionId) {
      const found =
        sessionId === undefined
          ? await rows<ConversationRow>("SELECT * FROM conversations ORDER BY created_at ASC")
          : await rows<ConversationRow>("SELECT * FROM conversations WHERE session_id = ?1 ORDER BY created_at ASC", [
              sessionId,
            ]);
      return found.map(turnOf);
    },
    async rewriteTurn(turn) {
      await run("UPDATE conversations SET user_message = ?2, assistant_message = ?3 WHERE id = ?1", [
        turn.id,
        turn.userMessage,
        turn.assistantMessage,
      ]);
    },
    async deleteTurn(id) {
      await run("DELETE FROM conversations WHERE id = ?1", [id]);
    },
    async purgeOldTurns() {
      await run("DELETE FROM conversations WHERE created_at < ?1", [now() - turnLifetimeMs]);
    },
    async recentTurns(n = 6) {
      return (await newestTurns(n)).reverse();
    },
    countTurns: () => countOf("SELECT COUNT(*) as n FROM conversations"),
    newestTurns: (n = 200) => newestTurns(n),
    async upsertEmbedding(id, text, vector) {
      const written = await run(
        "INSERT INTO embeddings (id, text, vector, created_at) VALUES (?1, ?2, ?3, ?4) ON CONFLICT(id) DO UPDATE SET text = excluded.text, vector = excluded.vector, created_at = excluded.created_at",
        [id, text, JSON.stringify(vector), now()],
      );
      if (written) await capEmbeddings(id);
    },
    async deleteEmbedding(id) {
      await run("DELETE FROM embeddings WHERE id = ?1", [id]);
    },
    async allEmbeddings() {
      return (await rows<EmbeddingRow>("SELECT * FROM embeddings")).map(embeddingOf);
    },
    async newestEmbeddings(n = 50) {
      return (await rows<EmbeddingRow>("SELECT * FROM embeddings ORDER BY created_at DESC LIMIT ?1", [n])).map(embeddingOf);
    },
    async allEntities() {
      return (await rows<EntityRow>("SELECT * FROM entities")).map(entityOf);
    },
    async upsertEntity(entity) {
      await run(
        "INSERT INTO entities (id, type, name, confidence, created_at) VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT(id) DO UPDATE SET type = excluded.type, name = excluded.name, confidence = excluded.confidence",
        [entity.id, entity.type, entity.name, entity.confidence, givenCreatedAt(entity) ?? now()],
      );
    },
    async deleteEntity(id) {
      await run("DELETE FROM entities WHERE id = ?1", [id]);
    },
    async topEntities(n = 8) {
      return (await rows<EntityRow>(selectTopEntities, [n])).map(entityOf);
    },
    async allRelationships() {
      return (await rows<RelationshipRow>("SELECT * FROM relationships")).map(relationshipOf);
    },
    async addRelationship(fromId, toId, type, weight = 1) {
      await run(
        "INSERT INTO relationships (key, from_id, to_id, type, weight, updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(key) DO UPDATE SET weight = weight + excluded.weight, updated_at = excluded.updated_at",
        [relationshipKey(fromId, toId, type), fromId, toId, type, weight, now()],
      );
    },
    async deleteRelationship(key) {
      await run("DELETE FROM relationships WHERE key = ?1", [key]);
    },
    async requestPersistentStorage() {
      // The shell keeps its database file; there is nothing to ask for.
    },
    async clearAll() {
      for (const statement of clearStatements) await run(statement);
    },
  };
}
