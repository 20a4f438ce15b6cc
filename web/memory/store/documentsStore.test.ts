// The documents store on SQLite and IndexedDB: sealed saves, listings, moving to the server's id, opening.
import Database from "better-sqlite3";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { jwt } from "../../test/fakeServer";
import { backEnds, nativeBackEnd, type BackEnd } from "../../test/memoryBackEnds";
import { clearCipherKey, deriveCipherKey } from "../cipher/atRestCipher";
import { documentsSchema } from "./schema";

beforeEach(() => {
  localStorage.clear();
  clearCipherKey();
});

describe.each(backEnds)("the documents store on %s", (name, makeBackEnd) => {
  let backEnd: BackEnd;
  beforeEach(() => {
    backEnd = makeBackEnd();
  });
  afterEach(() => backEnd.close());

  it("saves a new document under a local id, its title, type and content sealed", async () => {
    const { documents, clock } = backEnd;
    await deriveCipherKey(jwt({ sub: "user-1" }));
    const id = await documents.saveDocument({ title: "Plan", docType: "meeting_notes", content: "# Launch on Monday" });
    expect(id).toMatch(new RegExp(`^doc-${clock.now()}-[0-9a-z]+$`));
    const raw = JSON.stringify(await backEnd.stored("documents"));
    for (const text of ["Plan", "meeting_notes", "Launch on Monday"]) expect(raw).not.toContain(text);
    expect(await documents.getDocument(id)).toEqual({
      id,
      title: "Plan",
      docType: "meeting_notes",
      content: "# Launch on Monday",
      createdAt: clock.now(),
      updatedAt: clock.now(),
      synced: false,
    });
    expect(await documents.getDocument("doc-unknown")).toBeNull();
  });

  it("writes a document's stored texts anew with dates and sync kept, unless a save came since", async () => {
    const { documents, clock } = backEnd;
    const id = await documents.saveDocument({ title: "Plan", docType: null, content: "written signed out" });
    await documents.markDocumentSynced(id);
    const [before] = await documents.textsAsStored();
    clock.advance(1_000);
    await documents.rewriteTexts(before!, { id, title: "Plan B", docType: "memo", content: "written again" });
    expect(await documents.getDocument(id)).toMatchObject({ title: "Plan B", docType: "memo", updatedAt: clock.now() - 1_000, synced: true });

    await documents.saveDocument({ id, title: "Saved since", content: "the last word" });
    await documents.rewriteTexts(before!, { id, title: "Plan C", docType: null, content: "stale" });
    expect(await documents.getDocument(id)).toMatchObject({ title: "Saved since", content: "the last word" });
  });

  it("keeps the first save's time on a later save, and makes the document unsynced again", async () => {
    const { documents, clock } = backEnd;
    const created = clock.now();
    await documents.saveDocument({ id: "srv-1", title: "Memo", docType: "memo", content: "v1" });
    await documents.markDocumentSynced("srv-1");
    clock.advance(60_000);
    await documents.saveDocument({ id: "srv-1", title: "Memo 2", docType: "memo", content: "v2" });
    expect(await documents.getDocument("srv-1")).toEqual({
      id: "srv-1",
      title: "Memo 2",
      docType: "memo",
      content: "v2",
      createdAt: created,
      updatedAt: clock.now(),
      synced: false,
    });
  });

  it("lists newest first and deletes", async () => {
    const { documents, clock } = backEnd;
    for (const title of ["old", "middle", "new"]) {
      await documents.saveDocument({ id: title, title, content: "" });
      clock.advance();
    }
    await documents.deleteDocument("middle");
    expect((await documents.listDocuments()).map((d) => d.id)).toEqual(["new", "old"]);
  });

  it(`lists unsynced documents ${name === "SQLite" ? "oldest" : "newest"} first`, async () => {
    const { documents, clock } = backEnd;
    for (const id of ["first", "synced", "second", "third"]) {
      await documents.saveDocument({ id, title: id, content: "" });
      clock.advance();
    }
    await documents.markDocumentSynced("synced");
    await documents.markDocumentSynced("not-stored");
    const order = (await documents.unsyncedDocuments()).map((d) => d.id);
    expect(order).toEqual(name === "SQLite" ? ["first", "second", "third"] : ["third", "second", "first"]);
  });

  it("moves a document to the server's id in one step, keeping its dates and replacing a copy there", async () => {
    const { documents, clock } = backEnd;
    const created = clock.now();
    await documents.saveDocument({ id: "doc-1-a", title: "Notes", docType: "meeting_notes", content: "agenda" });
    clock.advance(10);
    await documents.saveDocument({ id: "srv-9", title: "stale copy", content: "" });
    await documents.markDocumentSyncedAs("doc-1-a", "srv-9");
    await documents.markDocumentSyncedAs("doc-missing", "srv-10");
    expect(await documents.listDocuments()).toEqual([
      {
        id: "srv-9",
        title: "Notes",
        docType: "meeting_notes",
        content: "agenda",
        createdAt: created,
        updatedAt: created,
        synced: true,
      },
    ]);
  });
});

describe("the documents store's SQLite connection", () => {
  it("creates the whole schema, the local store's tables included", async () => {
    const backEnd = nativeBackEnd();
    try {
      await backEnd.documents.listDocuments();
      const made = backEnd.transport
        .database("sqlite:quvo.db")
        .prepare("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name")
        .all()
        .map((row) => (row as { name: string }).name);
      expect(made).toEqual(
        documentsSchema.map((statement) => /IF NOT EXISTS (\w+)/.exec(statement)![1]).sort(),
      );
    } finally {
      await backEnd.close();
    }
  });

  it("rejects while the database cannot open, and opens on a later call", async () => {
    let refuse = true;
    const backEnd = nativeBackEnd(() => {
      if (refuse) throw new Error("unable to open database file");
      return new Database(":memory:");
    });
    try {
      await expect(backEnd.documents.saveDocument({ title: "t", content: "c" })).rejects.toBe(
        "unable to open database file",
      );
      refuse = false;
      const id = await backEnd.documents.saveDocument({ title: "t", content: "c" });
      expect((await backEnd.documents.getDocument(id))?.content).toBe("c");
    } finally {
      await backEnd.close();
    }
  });
});
