// Merging the memory context pulled from the server into the local store, entry kind by entry kind.
// Entries that cannot be parsed are skipped; a store failure rejects, and what was merged before it stays.
import { profileSectionKeys, type ContextEntry } from "./contextEntries";
import { type LocalStore, relationshipKey, type EntityInput } from "../store";
import { personaAddendumKey, profileKey } from "./metadataKeys";
import { profileFrom, type Profile } from "./profile";
import { parseRecordList } from "../../decode";
import { writeStoredJson } from "../../storage";

export interface PulledEntry extends ContextEntry {
  updated_at: string;
}

// An unreadable date sorts as the oldest.
const timeOf = (entry: PulledEntry) => {
  const time = Date.parse(entry.updated_at);
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time;
};

const oldestFirst = (entries: PulledEntry[]) => [...entries].sort((a, b) => timeOf(a) - timeOf(b));

function withKey(entries: PulledEntry[], key: string): PulledEntry[] {
  return entries.filter((entry) => entry.key === key);
}

function listItems(entries: PulledEntry[], key: string): Record<string, unknown>[] {
  return withKey(entries, key).flatMap((entry) => parseRecordList(entry.value, "contextMerge: listItems"));
}

async function mergeProfile(store: LocalStore, entries: PulledEntry[]): Promise<void> {
  const merged: Profile = {};
  for (const entry of oldestFirst(withKey(entries, profileKey))) Object.assign(merged, profileFrom(entry.value));
  if (Object.keys(merged).length > 0) await writeStoredJson(store, profileKey, merged);
}

async function mergeNewestTexts(store: LocalStore, entries: PulledEntry[]): Promise<void> {
  for (const key of [personaAddendumKey, ...profileSectionKeys]) {
    const newest = oldestFirst(withKey(entries, key).filter((entry) => entry.value !== "")).at(-1);
    if (newest) await store.setMeta(key, newest.value);
  }
}

// A broken item would fail the store's write and with it every kind merged after the entities.
function isWholeEntity(item: Record<string, unknown>): item is EntityInput {
  return (
    typeof item.id === "string" &&
    typeof item.type === "string" &&
    typeof item.name === "string" &&
    typeof item.confidence === "number" &&
    Number.isFinite(item.confidence)
  );
}

async function mergeEntities(store: LocalStore, entries: PulledEntry[]): Promise<void> {
  const best = new Map<string, EntityInput>();
  for (const entity of listItems(entries, "entities")) {
    if (!isWholeEntity(entity)) continue;
    const kept = best.get(entity.id);
    if (!kept || entity.confidence > kept.confidence) best.set(entity.id, entity);
  }
  for (const { id, type, name, confidence } of best.values()) await store.upsertEntity({ id, type, name, confidence });
}

// The server hands back weights that already include this device's earlier pushes, so adding them
// would double the weights on every cycle: the merged weight is the larger of the two.
async function mergeRelationships(store: LocalStore, entries: PulledEntry[]): Promise<void> {
  const remote = new Map<string, { fromId: string; toId: string; type: string; weight: number }>();
  for (const item of listItems(entries, "relationships")) {
    const { fromId, toId, type } = item;
    const weight = item.weight ?? 1;
    if (typeof fromId !== "string" || typeof toId !== "string" || typeof type !== "string") continue;
    if (typeof weight !== "number" || !Number.isFinite(weight)) continue;
    const key = relationshipKey(fromId, toId, type);
    if (weight > (remote.get(key)?.weight ?? Number.NEGATIVE_INFINITY)) remote.set(key, { fromId, toId, type, weight });
  }
  if (remote.size === 0) return;
  const local = new Map((await store.allRelationships()).map((r) => [r.key, r.weight]));
  for (const [key, { fromId, toId, type, weight }] of remote) {
    const current = local.get(key);
    if (current === undefined || weight > current) {
      await store.addRelationship(fromId, toId, type, weight - (current ?? 0));
    }
  }
}

// A local embedding is never replaced by a pulled one, and a pulled one without text is no memory.
async function mergeEmbeddings(store: LocalStore, entries: PulledEntry[]): Promise<void> {
  const pulled = new Map<string, { text: string; vector: number[] }>();
  for (const { id, text, vector } of listItems(entries, "embeddings")) {
    if (typeof id !== "string" || pulled.has(id)) continue;
    if (typeof text !== "string" || text === "" || !Array.isArray(vector)) continue;
    pulled.set(id, { text, vector: vector.map(Number) });
  }
  if (pulled.size === 0) return;
  const local = new Set((await store.allEmbeddings()).map((embedding) => embedding.id));
  for (const [id, { text, vector }] of pulled) {
    if (!local.has(id)) await store.upsertEmbedding(id, text, vector);
  }
}

export async function mergeContext(store: LocalStore, entries: PulledEntry[]): Promise<void> {
  await mergeProfile(store, entries);
  await mergeNewestTexts(store, entries);
  await mergeEntities(store, entries);
  await mergeRelationships(store, entries);
  await mergeEmbeddings(store, entries);
}
