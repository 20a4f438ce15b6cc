// The documents store seen through the signed-in account: each account's documents are kept apart on
// the same table, under ids marked with its user id, so another account or a signed-out page lists,
// opens and finds none of them, and the account finds them again when it comes back.
import { currentAccountScope, ownerOf, ownStoredId, withoutOwner, type AccountScope } from "./accountScope";
import type { AccountRecords } from "./accountRecords";
import type { DocumentsStore, StoredDocument } from "./documentsStoreShape";
import { timedId } from "./ids";

function ownDocuments(scope: AccountScope, stored: readonly StoredDocument[]): StoredDocument[] {
  return stored
    .filter((document) => scope.owns(document.id))
    .map((document) => ({ ...document, id: scope.unmark(document.id) }));
}

// A document kept before documents had owners, that this account's key opens, is this account's: it
// moves under the account's id, dates and sync state kept, its title sealed on the way.
async function claimUnowned(
  store: DocumentsStore,
  scope: AccountScope,
  stored: readonly StoredDocument[],
): Promise<boolean> {
  const claimable = stored.filter((document) => withoutOwner.owns(document.id) && !document.unreadable);
  for (const { id, title, docType, content, synced } of claimable) {
    const ownId = scope.mark(id);
    await store.markDocumentSyncedAs(id, ownId);
    await store.saveDocument({ id: ownId, title, docType, content });
    if (synced) await store.markDocumentSynced(ownId);
  }
  return claimable.length > 0;
}

export type AccountScopedDocuments = DocumentsStore & AccountRecords;

export function accountScopedDocuments(
  store: DocumentsStore,
  scopeOf: () => AccountScope = currentAccountScope,
): AccountScopedDocuments {
  const ownList = async (list: () => Promise<StoredDocument[]>): Promise<StoredDocument[]> => {
    const scope = scopeOf();
    const stored = await list();
    if (!scope.hasOwner || !(await claimUnowned(store, scope, stored))) return ownDocuments(scope, stored);
    return ownDocuments(scope, await list());
  };

  // The stored id of one of this account's documents; none for an id that would name another
  // account's row (as an id taken from a link could).
  const ownStored = (id: string): string | null => ownStoredId(scopeOf(), id);

  const onOwn = async (id: string, work: (stored: string) => Promise<void>): Promise<void> => {
    const stored = ownStored(id);
    if (stored !== null) await work(stored);
  };

  return {
    async saveDocument(document) {
      const id = document.id ?? timedId("doc", Date.now());
      const stored = ownStored(id);
      if (stored === null) throw new Error("accountScopedDocuments: the id names another account's document");
      await store.saveDocument({ ...document, id: stored });
      return id;
    },
    listDocuments: () => ownList(() => store.listDocuments()),
    async getDocument(id) {
      const stored = ownStored(id);
      const found = stored === null ? null : await store.getDocument(stored);
      return found && { ...found, id };
    },
    deleteDocument: (id) => onOwn(id, (stored) => store.deleteDocument(stored)),
    unsyncedDocuments: () => ownList(() => store.unsyncedDocuments()),
    markDocumentSynced: (id) => onOwn(id, (stored) => store.markDocumentSynced(stored)),
    markDocumentSyncedAs: (localId, serverId) =>
      onOwn(localId, async (stored) => {
        const target = ownStored(serverId);
        if (target !== null) await store.markDocumentSyncedAs(stored, target);
      }),
    clearAll: () => store.clearAll(),
    async forgetAccount(scope) {
      for (const { id } of await store.listDocuments()) if (scope.owns(id)) await store.deleteDocument(id);
    },
    holdsAccountRecords: async () => (await store.listDocuments()).some((document) => ownerOf(document.id) !== ""),
  };
}
