// The documents store seen through the signed-in account: each account's documents are kept apart on
// the same table, under ids marked with its user id, so another account or a signed-out page lists,
// opens and finds none of them, and the account finds them again when it comes back.
import { isSealedAsBefore, sealedAgain } from "../cipher";
import { currentAccountScope, ownerOf, ownStoredId, withoutOwner, type AccountScope } from "./accountScope";
import type { AccountRecords } from "./accountRecords";
import type { DocumentsBackEnd, DocumentsStore, DocumentTextsAsStored, StoredDocument } from "./documentsStoreShape";
import { holdAccount } from "./heldAccount";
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

const textsOf = ({ title, docType, content }: DocumentTextsAsStored) => [title, content, docType ?? ""];

// The account's documents sealed in place, row by row: id, dates and sync state stay.
async function sealOwnAsNow(store: DocumentsBackEnd, scopeOf: () => AccountScope): Promise<void> {
  const { scope, key } = await holdAccount(scopeOf);
  if (!scope.hasOwner || key === null) return;
  for (const stored of await store.textsAsStored()) {
    if (!scope.owns(stored.id)) continue;
    const texts = [stored.title, stored.content];
    if (stored.docType !== null) texts.push(stored.docType);
    const sealed = await sealedAgain(key, texts);
    if (sealed === null) continue;
    const [title = "", content = "", docType = null] = sealed;
    await store.rewriteTexts(stored, { id: stored.id, title, content, docType });
  }
}

export function accountScopedDocuments(
  store: DocumentsBackEnd,
  scopeOf: () => AccountScope = currentAccountScope,
): AccountScopedDocuments {
  const ownList = async (list: () => Promise<StoredDocument[]>): Promise<StoredDocument[]> => {
    const scope = scopeOf();
    const stored = await list();
    if (!scope.hasOwner || !(await claimUnowned(store, scope, stored))) return ownDocuments(scope, stored);
    return ownDocuments(scope, await list());
  };

  const listDocuments = () => ownList(() => store.listDocuments());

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
    listDocuments,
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
    holdsEarlierSeals: async () =>
      (await store.textsAsStored()).some((stored) => textsOf(stored).some(isSealedAsBefore)),
    // Those kept without an owner are claimed (and sealed as now on the way) by listing them.
    async sealAsNow() {
      await sealOwnAsNow(store, scopeOf);
      await listDocuments();
    },
  };
}
