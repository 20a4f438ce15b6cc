// The local store seen through the signed-in account: metadata, entities, relationships, turns and
// embeddings are kept apart by account on the same tables, and their personal texts are sealed with the
// account's key (metadata values; entity ids, types and names; relationship ends and types; turn and
// embedding texts), so that nothing of them is left readable on disk once the account signs out. The
// data-access switches are the device's: shared, and kept plain.
//
// A sealed id differs at every sealing, so a write finds its record among the account's records opened.
// Such writes run one at a time, lest two of them add the same record twice, and a run of them (a
// learnt exchange, a pulled context) opens the records once: this is their only writer.
import { openSealed, openText, sealedAgain, sealedAsNow, sealText } from "../cipher";
import { currentAccountScope, ownStoredId, type AccountScope } from "./accountScope";
import { accountScopedTurns, sealTurnsAsNow, turnWritesFor, type TurnWrites } from "./accountScopedTurns";
import type { AccountRecords } from "./accountRecords";
import { holdAccount, type HeldAccount } from "./heldAccount";
import { localAccountRecords } from "./localAccountRecords";
import type { LocalStore, MetaEntry } from "./localStoreShape";
import { relationshipKey, type Entity, type Relationship } from "./records";
import { serialized } from "./serialized";

/** A record as stored, and as its owner wrote it. */
interface Kept<T> {
  stored: T;
  opened: T;
}

/** A relationship's stored ends and type, which the store keys it by. */
type StoredEnds = Pick<Relationship, "fromId" | "toId" | "type">;

/** The texts opened, or null when one of them cannot be (sealed under another key). */
async function openAll(values: readonly string[]): Promise<string[] | null> {
  const opened = await Promise.all(values.map(openSealed));
  return opened.every((text) => text.readable) ? opened.map((text) => (text.readable ? text.text : "")) : null;
}

/** The stored form of an id or key of this account's records; an error for one naming another's. */
function ownStored(scope: AccountScope, id: string): string {
  const stored = ownStoredId(scope, id);
  if (stored === null) throw new Error("accountScopedStore: the id names another account's record");
  return stored;
}

const sealedId = async (scope: AccountScope, id: string) => ownStored(scope, await sealText(id));

async function sealedEnds(scope: AccountScope, fromId: string, toId: string, type: string): Promise<StoredEnds> {
  const [from, to, sealedType] = await Promise.all([sealedId(scope, fromId), sealedId(scope, toId), sealText(type)]);
  return { fromId: from, toId: to, type: sealedType };
}

async function keptEntities(store: LocalStore, scope: AccountScope): Promise<Kept<Entity>[]> {
  const own = (await store.allEntities()).filter((entity) => scope.owns(entity.id));
  const kept = await Promise.all(
    own.map(async (stored) => {
      const texts = await openAll([scope.unmark(stored.id), stored.type, stored.name]);
      if (texts === null) return null;
      const [id = "", type = "", name = ""] = texts;
      return { stored, opened: { ...stored, id, type, name } };
    }),
  );
  return kept.filter((entity) => entity !== null);
}

async function keptRelationships(store: LocalStore, scope: AccountScope): Promise<Kept<Relationship>[]> {
  const own = (await store.allRelationships()).filter((relationship) => scope.owns(relationship.fromId));
  const kept = await Promise.all(
    own.map(async (stored) => {
      const texts = await openAll([scope.unmark(stored.fromId), scope.unmark(stored.toId), stored.type]);
      if (texts === null) return null;
      const [fromId = "", toId = "", type = ""] = texts;
      return { stored, opened: { ...stored, fromId, toId, type, key: relationshipKey(fromId, toId, type) } };
    }),
  );
  return kept.filter((relationship) => relationship !== null);
}

// Each entity scores the summed weight of the relationships at either end; largest first, ties in
// stored order.
function ranked(entities: readonly Entity[], relationships: readonly Relationship[]): Entity[] {
  const score = new Map<string, number>();
  for (const { fromId, toId, weight } of relationships) {
    score.set(fromId, (score.get(fromId) ?? 0) + weight);
    score.set(toId, (score.get(toId) ?? 0) + weight);
  }
  return [...entities].sort((a, b) => (score.get(b.id) ?? 0) - (score.get(a.id) ?? 0));
}

/** One account's stored records by their opened ids (entities) and keys (relationships). */
interface StoredIndex {
  scope: AccountScope;
  entities?: Map<string, string[]>;
  relationships?: Map<string, StoredEnds>;
}

export interface AccountScopedStore extends LocalStore, AccountRecords {
  /** A turn's writes for the account held at its start, whoever is signed in when they are made. */
  writesFor(account: HeldAccount): TurnWrites;
}

async function sealMetaAsNow(store: LocalStore, account: HeldAccount): Promise<void> {
  for (const { key, value } of await store.allMeta()) {
    if (!account.scope.owns(key) || value === "") continue;
    const sealed = await sealedAsNow(account.key, value);
    if (sealed !== value) await store.setMeta(key, sealed);
  }
}

// A record whose id is sealed anew moves to that id: written there first, so that nothing is lost if
// the removal fails.
async function sealEntitiesAsNow(store: LocalStore, account: HeldAccount): Promise<void> {
  const { scope } = account;
  for (const entity of await store.allEntities()) {
    if (!scope.owns(entity.id)) continue;
    const sealed = await sealedAgain(account.key, [scope.unmark(entity.id), entity.type, entity.name]);
    if (sealed === null) continue;
    const [sealedId = "", type = "", name = ""] = sealed;
    const id = ownStored(scope, sealedId);
    await store.upsertEntity({ id, type, name, confidence: entity.confidence, createdAt: entity.createdAt });
    if (id !== entity.id) await store.deleteEntity(entity.id);
  }
}

async function sealRelationshipsAsNow(store: LocalStore, account: HeldAccount): Promise<void> {
  const { scope } = account;
  for (const relationship of await store.allRelationships()) {
    if (!scope.owns(relationship.fromId)) continue;
    const ends = [scope.unmark(relationship.fromId), scope.unmark(relationship.toId)];
    const sealed = await sealedAgain(account.key, [...ends, relationship.type]);
    if (sealed === null) continue;
    const [fromId = "", toId = "", type = ""] = sealed;
    await store.addRelationship(ownStored(scope, fromId), ownStored(scope, toId), type, relationship.weight);
    await store.deleteRelationship(relationship.key);
  }
}

export function accountScopedStore(
  store: LocalStore,
  scopeOf: () => AccountScope = currentAccountScope,
): AccountScopedStore {
  const ownEntities = async () => (await keptEntities(store, scopeOf())).map((entity) => entity.opened);
  const ownRelationships = async () =>
    (await keptRelationships(store, scopeOf())).map((relationship) => relationship.opened);

  // Kept while writes follow one another; dropped when the last has run, or when the account changes.
  let index: StoredIndex | null = null;
  let waiting = 0;
  const inTurn = serialized(async (write: (index: StoredIndex) => Promise<void>) => {
    try {
      const scope = scopeOf();
      if (index === null || index.scope.mark("") !== scope.mark("")) index = { scope };
      await write(index);
    } finally {
      waiting -= 1;
      if (waiting === 0) index = null;
    }
  });
  const oneAtATime = (write: (index: StoredIndex) => Promise<void>) => {
    waiting += 1;
    return inTurn(write);
  };

  const entityIds = async (at: StoredIndex) => {
    if (!at.entities) {
      at.entities = new Map();
      for (const { stored, opened } of await keptEntities(store, at.scope)) {
        at.entities.set(opened.id, [...(at.entities.get(opened.id) ?? []), stored.id]);
      }
    }
    return at.entities;
  };
  const relationshipEnds = async (at: StoredIndex) => {
    at.relationships ??= new Map(
      (await keptRelationships(store, at.scope)).map(({ stored, opened }) => [opened.key, stored]),
    );
    return at.relationships;
  };

  return {
    ...store,
    ...accountScopedTurns(store, scopeOf, () => holdAccount(scopeOf)),
    ...localAccountRecords(store),
    writesFor: (account) => turnWritesFor(store, async () => account),
    getMeta: async (key) => openText(await store.getMeta(scopeOf().mark(key))),
    setMeta: async (key, value) => store.setMeta(ownStored(scopeOf(), key), await sealText(value)),
    allMeta: async () => {
      const scope = scopeOf();
      const own = (await store.allMeta()).filter((entry) => scope.owns(entry.key));
      const opened = await Promise.all(
        own.map(async ({ key, value }): Promise<MetaEntry | null> => {
          const text = await openSealed(value);
          return text.readable ? { key: scope.unmark(key), value: text.text } : null;
        }),
      );
      return opened.filter((entry) => entry !== null);
    },
    allEntities: ownEntities,
    upsertEntity: ({ id, type, name, confidence }) =>
      oneAtATime(async (at) => {
        const ids = await entityIds(at);
        const [storedId, sealedType, sealedName] = await Promise.all([
          ids.get(id)?.[0] ?? sealedId(at.scope, id),
          sealText(type),
          sealText(name),
        ]);
        await store.upsertEntity({ id: storedId, type: sealedType, name: sealedName, confidence });
        ids.set(id, [storedId]);
      }),
    deleteEntity: (id) =>
      oneAtATime(async (at) => {
        const ids = await entityIds(at);
        for (const storedId of ids.get(id) ?? []) await store.deleteEntity(storedId);
        ids.delete(id);
      }),
    topEntities: async (n = 8) => {
      const [entities, relationships] = await Promise.all([ownEntities(), ownRelationships()]);
      return ranked(entities, relationships).slice(0, n);
    },
    allRelationships: ownRelationships,
    addRelationship: (fromId, toId, type, weight) =>
      oneAtATime(async (at) => {
        const ends = await relationshipEnds(at);
        const key = relationshipKey(fromId, toId, type);
        // The store keys a relationship by its stored ends and type: the same three add to the same row.
        const stored = ends.get(key) ?? (await sealedEnds(at.scope, fromId, toId, type));
        await store.addRelationship(stored.fromId, stored.toId, stored.type, weight);
        ends.set(key, stored);
      }),
    deleteRelationship: (key) =>
      oneAtATime(async (at) => {
        const ends = await relationshipEnds(at);
        const stored = ends.get(key);
        if (stored) await store.deleteRelationship(relationshipKey(stored.fromId, stored.toId, stored.type));
        ends.delete(key);
      }),
    sealAsNow: () =>
      oneAtATime(async (at) => {
        const account = await holdAccount(() => at.scope);
        if (!at.scope.hasOwner || account.key === null) return;
        await sealMetaAsNow(store, account);
        await sealEntitiesAsNow(store, account);
        await sealRelationshipsAsNow(store, account);
        await sealTurnsAsNow(store, account);
        // Records moved under new ids: the run's later writes look them up afresh.
        delete at.entities;
        delete at.relationships;
      }),
  };
}
