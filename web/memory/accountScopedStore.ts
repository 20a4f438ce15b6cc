// The local store seen through the signed-in account: metadata, entities and relationships are kept
// apart by account on the same tables, and their personal texts are sealed with the account's key as
// turns are (metadata values; entity ids, types and names; relationship ends and types), so that
// nothing of them is left readable on disk once the account signs out. Turns and embeddings are sealed
// where they are written. The data-access switches are the device's: shared, and kept plain.
//
// A sealed id differs at every sealing, so a write that finds a record by its id opens the account's
// records to look; such writes run one at a time, lest two of them add the same record twice.
import { openSealed, openText, sealText } from "./atRestCipher";
import { currentAccountScope, type AccountScope } from "./accountScope";
import type { LocalStore } from "./localStoreShape";
import { relationshipKey, type Entity, type Relationship } from "./records";
import { serialized } from "./serialized";

/** A record as stored, and as its owner wrote it. */
interface Kept<T> {
  stored: T;
  opened: T;
}

/** The texts opened, or null when one of them cannot be (sealed under another key). */
async function openAll(values: readonly string[]): Promise<string[] | null> {
  const opened = await Promise.all(values.map(openSealed));
  return opened.every((text) => text.readable) ? opened.map((text) => (text.readable ? text.text : "")) : null;
}

const sealedId = async (scope: AccountScope, id: string) => scope.mark(await sealText(id));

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

export function accountScopedStore(store: LocalStore, scopeOf: () => AccountScope = currentAccountScope): LocalStore {
  const ownEntities = async () => (await keptEntities(store, scopeOf())).map((entity) => entity.opened);
  const ownRelationships = async () =>
    (await keptRelationships(store, scopeOf())).map((relationship) => relationship.opened);
  const oneAtATime = serialized((write: () => Promise<void>) => write());

  return {
    ...store,
    getMeta: async (key) => openText(await store.getMeta(scopeOf().mark(key))),
    setMeta: async (key, value) => store.setMeta(scopeOf().mark(key), await sealText(value)),
    allEntities: ownEntities,
    upsertEntity: ({ id, type, name, confidence }) =>
      oneAtATime(async () => {
        const scope = scopeOf();
        const found = (await keptEntities(store, scope)).find((entity) => entity.opened.id === id);
        const [storedId, sealedType, sealedName] = await Promise.all([
          found ? found.stored.id : sealedId(scope, id),
          sealText(type),
          sealText(name),
        ]);
        await store.upsertEntity({ id: storedId, type: sealedType, name: sealedName, confidence });
      }),
    deleteEntity: (id) =>
      oneAtATime(async () => {
        for (const entity of await keptEntities(store, scopeOf())) {
          if (entity.opened.id === id) await store.deleteEntity(entity.stored.id);
        }
      }),
    topEntities: async (n = 8) => {
      const [entities, relationships] = await Promise.all([ownEntities(), ownRelationships()]);
      return ranked(entities, relationships).slice(0, n);
    },
    allRelationships: ownRelationships,
    addRelationship: (fromId, toId, type, weight) =>
      oneAtATime(async () => {
        const scope = scopeOf();
        const key = relationshipKey(fromId, toId, type);
        const found = (await keptRelationships(store, scope)).find((relationship) => relationship.opened.key === key);
        // The store keys a relationship by its stored ends and type: the same three add to the same row.
        const [storedFrom, storedTo, storedType] = found
          ? [found.stored.fromId, found.stored.toId, found.stored.type]
          : await Promise.all([sealedId(scope, fromId), sealedId(scope, toId), sealText(type)]);
        await store.addRelationship(storedFrom, storedTo, storedType, weight);
      }),
  };
}
