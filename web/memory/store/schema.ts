// The SQLite schema of "sqlite:quvo.db", run in this order every time a connection opens.

export const quvoDatabase = "sqlite:quvo.db";

/** What the local store creates. */
export const localStoreSchema: readonly string[] = [
  "CREATE TABLE IF NOT EXISTS conversations (id TEXT PRIMARY KEY, session_id TEXT NOT NULL, user_message TEXT NOT NULL, assistant_message TEXT NOT NULL, created_at INTEGER NOT NULL)",
  "CREATE INDEX IF NOT EXISTS idx_conv_session ON conversations(session_id)",
  "CREATE INDEX IF NOT EXISTS idx_conv_created ON conversations(created_at)",
  "CREATE TABLE IF NOT EXISTS embeddings (id TEXT PRIMARY KEY, text TEXT NOT NULL, vector TEXT NOT NULL, created_at INTEGER NOT NULL)",
  "CREATE INDEX IF NOT EXISTS idx_emb_created ON embeddings(created_at)",
  "CREATE TABLE IF NOT EXISTS entities (id TEXT PRIMARY KEY, type TEXT NOT NULL, name TEXT NOT NULL, confidence REAL NOT NULL, created_at INTEGER NOT NULL)",
  "CREATE TABLE IF NOT EXISTS relationships (key TEXT PRIMARY KEY, from_id TEXT NOT NULL, to_id TEXT NOT NULL, type TEXT NOT NULL, weight REAL NOT NULL, updated_at INTEGER NOT NULL)",
  "CREATE TABLE IF NOT EXISTS metadata (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
];

/** What the documents store creates: the whole schema, the local store's part first. */
export const documentsSchema: readonly string[] = [
  ...localStoreSchema,
  "CREATE TABLE IF NOT EXISTS meetings (id TEXT PRIMARY KEY, title TEXT, started_at INTEGER NOT NULL, ended_at INTEGER, synced INTEGER NOT NULL DEFAULT 0)",
  "CREATE TABLE IF NOT EXISTS meeting_segments (id TEXT PRIMARY KEY, meeting_id TEXT NOT NULL REFERENCES meetings(id), speaker TEXT, text TEXT NOT NULL, timestamp_ms INTEGER NOT NULL)",
  "CREATE INDEX IF NOT EXISTS idx_seg_meeting ON meeting_segments(meeting_id)",
  "CREATE TABLE IF NOT EXISTS documents (id TEXT PRIMARY KEY, title TEXT NOT NULL, doc_type TEXT, content TEXT NOT NULL, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, synced INTEGER NOT NULL DEFAULT 0)",
  "CREATE INDEX IF NOT EXISTS idx_doc_created ON documents(created_at)",
];
