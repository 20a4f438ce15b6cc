// The local store seen through the signed-in account: metadata, entities and relationships are kept
// apart by account on the same tables. Turns and embeddings need no more than they have: they are
// sealed with a key made from the account's id, so another account reads them as unreadable.
// The data-access switches are the device's and stay shared.
import { relationshipKey, type Entity, type Relationship } from "./records";
import { currentAccountScope, type AccountScope } from "./accountScope";
import type { LocalStore } from "./localStoreShape";

function ownEntities(scope: AccountScope, stored: readonly Entity[]): Entity[] {
  return stored.filter((entity) => scope.owns(entity.id)).map((entity) => ({ ...entity, id: scope.unmark(entity.id) }));
}

function ownRelationship(scope: AccountScope, stored: Relationship): Relationship {
  const fromId = scope.unmark(stored.fromId);
  const toId = scope.unmark(stored.toId);
  return { ...stored, fromId, toId, key: relationshipKey(fromId, toId, stored.type) };
}

export function accountScopedStore(store: LocalStore, scopeOf: () => AccountScope = currentAccountScope): LocalStore {
  return {
    ...store,
    getMeta: (key) => store.getMeta(scopeOf().mark(key)),
    setMeta: (key, value) => store.setMeta(scopeOf().mark(key), value),
    allEntities: async () => ownEntities(scopeOf(), await store.allEntities()),
    upsertEntity: (entity) => store.upsertEntity({ ...entity, id: scopeOf().mark(entity.id) }),
    deleteEntity: (id) => store.deleteEntity(scopeOf().mark(id)),
    // Ranked over every account's entities, then cut: another account's cannot crowd this one's out.
    topEntities: async (n = 8) => {
      const scope = scopeOf();
      return ownEntities(scope, await store.topEntities(Number.MAX_SAFE_INTEGER)).slice(0, n);
    },
    allRelationships: async () => {
      const scope = scopeOf();
      return (await store.allRelationships())
        .filter((relationship) => scope.owns(relationship.fromId))
        .map((relationship) => ownRelationship(scope, relationship));
    },
    addRelationship: (fromId, toId, type, weight) => {
      const scope = scopeOf();
      return store.addRelationship(scope.mark(fromId), scope.mark(toId), type, weight);
    },
  };
}
