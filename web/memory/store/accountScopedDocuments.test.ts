// Two accounts' documents on one device, on both back ends: each account lists, opens and finds only
// its own, a signed-out page none, an id naming another account's row reaches nothing, a document kept
// before documents had owners goes to the account whose key opens it, and wiping removes them all.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { signInWithKey as signInAs, signOut } from "../../test/accountSessions";
import { backEnds, type BackEnd } from "../../test/memoryBackEnds";
import { accountScopedDocuments } from "./accountScopedDocuments";
import type { DocumentsStore } from "./documentsStoreShape";

const kSeparator = "\u001f";

async function seen(documents: DocumentsStore) {
  return {
    listed: (await documents.listDocuments()).map((document) => `${document.id} ${document.title}`).sort(),
    unsynced: (await documents.unsyncedDocuments()).map((document) => document.id),
    opened: (await documents.getDocument("doc-ada"))?.content ?? null,
  };
}

const nothing = { listed: [], unsynced: [], opened: null };

describe.each(backEnds)("the documents store kept apart by account on %s", (_name, makeBackEnd) => {
  let backEnd: BackEnd;
  let documents: DocumentsStore;
  beforeEach(() => {
    localStorage.clear();
    backEnd = makeBackEnd();
    documents = accountScopedDocuments(backEnd.documents);
  });
  afterEach(async () => {
    signOut();
    await backEnd.close();
  });

  it("shows another account and a signed-out page none of an account's documents, and the account all of them again", async () => {
    await signInAs("user-1");
    await documents.saveDocument({ id: "doc-ada", title: "Meeting notes", docType: "meeting_notes", content: "Clinic at 9" });
    const made = await documents.saveDocument({ title: "Ada's memo", content: "call Bob" });
    await documents.markDocumentSynced(made);
    const ada = await seen(documents);
    expect(ada).toEqual({
      listed: [`${made} Ada's memo`, "doc-ada Meeting notes"].sort(),
      unsynced: ["doc-ada"],
      opened: "Clinic at 9",
    });

    signOut();
    expect(await seen(documents)).toEqual(nothing);
    await signInAs("user-2");
    expect(await seen(documents)).toEqual(nothing);
    // The second account's own document under the same id stays its own.
    await documents.saveDocument({ id: "doc-ada", title: "Bob's list", content: "milk" });
    expect(await seen(documents)).toEqual({ listed: ["doc-ada Bob's list"], unsynced: ["doc-ada"], opened: "milk" });

    signOut();
    await signInAs("user-1");
    expect(await seen(documents)).toEqual(ada);
  });

  it("reaches nothing of another account's through an id that names its stored row", async () => {
    await signInAs("user-1");
    await documents.saveDocument({ id: "doc-ada", title: "Meeting notes", content: "Clinic at 9" });
    const stolen = `user-1${kSeparator}doc-ada`;
    for (const signIn of [() => signInAs("user-2"), async () => signOut()]) {
      await signIn();
      expect(await documents.getDocument(stolen)).toBeNull();
      await documents.deleteDocument(stolen);
      await documents.markDocumentSyncedAs(stolen, "doc-mine");
    }
    // Signed out, such an id cannot be written at all; an account writes it as an id of its own.
    await expect(documents.saveDocument({ id: stolen, title: "over", content: "x" })).rejects.toThrow();
    await signInAs("user-2");
    await documents.saveDocument({ id: stolen, title: "over", content: "x" });
    expect((await documents.listDocuments()).map((document) => document.title)).toEqual(["over"]);
    await signInAs("user-1");
    expect(await seen(documents)).toEqual({ listed: ["doc-ada Meeting notes"], unsynced: ["doc-ada"], opened: "Clinic at 9" });
  });

  it("gives a document kept before documents had owners to the account whose key opens it, dates and sync kept", async () => {
    await signInAs("user-1");
    await backEnd.documents.saveDocument({ id: "srv-7", title: "Meeting notes", docType: "meeting_notes", content: "Clinic" });
    await backEnd.documents.markDocumentSynced("srv-7");
    const kept = await backEnd.documents.getDocument("srv-7");
    backEnd.clock.advance(60_000);

    await signInAs("user-2");
    expect((await documents.listDocuments()).map((document) => document.id)).toEqual([]);
    await signInAs("user-1");
    expect(await documents.listDocuments()).toEqual([{ ...kept, updatedAt: backEnd.clock.now() }]);
    expect((await backEnd.documents.listDocuments()).map((document) => document.id)).toEqual([`user-1${kSeparator}srv-7`]);
    expect(await documents.unsyncedDocuments()).toEqual([]);
  });

  it("wipes every account's documents", async () => {
    await signInAs("user-1");
    await documents.saveDocument({ id: "doc-ada", title: "Meeting notes", content: "Clinic" });
    await signInAs("user-2");
    await documents.saveDocument({ id: "doc-bob", title: "List", content: "milk" });
    await documents.clearAll();
    expect(await backEnd.stored("documents")).toEqual([]);
  });
});
