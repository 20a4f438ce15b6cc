// Document sync on both stores: pushes move documents to the server's ids, pulls only add what is new.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { jwt, reply } from "../../test/fakeServer";
import { backEnds, type BackEnd } from "../../test/memoryBackEnds";
import { clearCipherKey, deriveCipherKey } from "../cipher/atRestCipher";
import { ConversationClient } from "./conversationClient";

interface Sent {
  method: string;
  path: string;
  token: string | null;
  contentType: string | null;
  body: unknown;
}

type Answer = Response | (() => Response | Promise<Response>);

/** Answers by "METHOD path"; anything unscripted is a 404. Records every request. */
function fakeServer(routes: Record<string, Answer | Answer[]>) {
  const sent: Sent[] = [];
  const fetch = async (path: string, token: string | null, init?: RequestInit): Promise<Response> => {
    const headers = new Headers(init?.headers);
    const method = init?.method ?? "GET";
    sent.push({
      method,
      path,
      token,
      contentType: headers.get("content-type"),
      body: typeof init?.body === "string" ? JSON.parse(init.body) : undefined,
    });
    const route = routes[`${method} ${path}`];
    const answer = Array.isArray(route) ? route.shift() : route;
    if (answer === undefined) return new Response("not found", { status: 404 });
    return typeof answer === "function" ? answer() : answer.clone();
  };
  return { fetch, sent };
}

const token = "access-token";

beforeEach(() => {
  localStorage.clear();
  clearCipherKey();
});

describe.each(backEnds)("document sync on %s", (_name, makeBackEnd) => {
  let backEnd: BackEnd;
  beforeEach(() => {
    backEnd = makeBackEnd();
  });
  afterEach(() => backEnd.close());

  const client = (server: ReturnType<typeof fakeServer>) =>
    new ConversationClient({ fetch: server.fetch, documents: backEnd.documents });

  describe("push", () => {
    it("moves a document the server gave a new id to that id, synced, with its first time", async () => {
      const { documents, clock } = backEnd;
      const created = clock.now();
      const localId = await documents.saveDocument({ title: "Plan", content: "# Steps" });
      clock.advance(1000);
      const server = fakeServer({ "POST /api/documents": reply({ id: "srv-1" }) });
      await client(server).pushDocuments(token);
      expect(server.sent).toEqual([
        {
          method: "POST",
          path: "/api/documents",
          token: "access-token",
          contentType: "application/json",
          body: { title: "Plan", doc_type: "document", content: "# Steps" },
        },
      ]);
      expect(await documents.listDocuments()).toEqual([
        expect.objectContaining({ id: "srv-1", title: "Plan", content: "# Steps", createdAt: created, synced: true }),
      ]);
      expect(await documents.getDocument(localId)).toBeNull();
    });

    it.each([
      ["no id", () => reply({})],
      ["the same id", () => reply({ id: "doc-local" })],
      ["an unreadable answer", () => new Response("<html>", { status: 201 })],
    ])("marks the document synced under its own id when the answer has %s", async (_case, answer) => {
      const { documents } = backEnd;
      await documents.saveDocument({ id: "doc-local", title: "Memo", docType: "memo", content: "text" });
      const server = fakeServer({ "POST /api/documents": answer });
      await client(server).pushDocuments(token);
      expect(server.sent[0]?.body).toEqual({ title: "Memo", doc_type: "memo", content: "text" });
      expect(await documents.listDocuments()).toEqual([expect.objectContaining({ id: "doc-local", synced: true })]);
    });

    it("leaves a refused or failed document unsynced and goes on with the next", async () => {
      const { documents, clock } = backEnd;
      for (const id of ["refused", "thrown", "taken"]) {
        await documents.saveDocument({ id, title: id, content: id });
        clock.advance();
      }
      const answers = { refused: reply({ error: "no" }, 500), taken: reply({ id: "taken" }) };
      const server = fakeServer({});
      const failing = new ConversationClient({
        documents,
        fetch: async (path, sentToken, init) => {
          const title = (JSON.parse(String(init?.body)) as { title: string }).title;
          if (title === "thrown") throw new TypeError("network down");
          await server.fetch(path, sentToken, init);
          return answers[title as keyof typeof answers];
        },
      });
      await failing.pushDocuments(token);
      expect(server.sent).toHaveLength(2);
      const synced = Object.fromEntries((await documents.listDocuments()).map((d) => [d.id, d.synced]));
      expect(synced).toEqual({ refused: false, thrown: false, taken: true });
    });

    it("does not push a document whose content cannot be opened", async () => {
      const { documents } = backEnd;
      await deriveCipherKey(jwt({ sub: "user-1" }));
      await documents.saveDocument({ id: "sealed-away", title: "Private", content: "only for user-1" });
      clearCipherKey();
      await documents.saveDocument({ id: "plain", title: "Open", content: "anyone" });
      const server = fakeServer({ "POST /api/documents": reply({ id: "plain" }) });
      await client(server).pushDocuments(token);
      expect(server.sent.map((request) => request.body)).toEqual([
        { title: "Open", doc_type: "document", content: "anyone" },
      ]);
      expect((await documents.getDocument("sealed-away"))?.synced).toBe(false);
    });
  });

  describe("pull", () => {
    it("adds the server's new documents synced, and never fetches one already here", async () => {
      const { documents } = backEnd;
      await documents.saveDocument({ id: "srv-1", title: "Mine", content: "local text" });
      const server = fakeServer({
        "GET /api/documents": reply([{ id: "srv-1" }, { id: "srv-2" }, { id: 7 }]),
        "GET /api/documents/srv-1": reply({ id: "srv-1", title: "Changed", doc_type: "memo", content: "server text" }),
        "GET /api/documents/srv-2": reply({ id: "srv-2", title: null, doc_type: null, content: null }),
        "GET /api/documents/7": reply({ id: 7, title: "Numbered", doc_type: "memo", content: "n" }),
      });
      await client(server).pullDocuments(token);
      expect(server.sent.map((request) => request.path)).toEqual([
        "/api/documents",
        "/api/documents/srv-2",
        "/api/documents/7",
      ]);
      expect(server.sent.every((request) => request.token === "access-token")).toBe(true);
      const mine = { title: "Mine", content: "local text", synced: false };
      expect(await documents.getDocument("srv-1")).toMatchObject(mine);
      expect(await documents.getDocument("srv-2")).toMatchObject({ title: "", docType: null, content: "", synced: true });
      expect(await documents.getDocument("7")).toMatchObject({ title: "Numbered", docType: "memo", synced: true });
    });

    it("asks for a document by its id encoded, so the id cannot reach another path", async () => {
      const server = fakeServer({
        "GET /api/documents": reply([{ id: "../admin/stats?x=1" }]),
        "GET /api/documents/..%2Fadmin%2Fstats%3Fx%3D1": reply({ title: "odd", content: "c" }),
      });
      await client(server).pullDocuments(token);
      expect((await backEnd.documents.getDocument("../admin/stats?x=1"))?.title).toBe("odd");
    });

    it("skips only the documents that fail", async () => {
      const server = fakeServer({
        "GET /api/documents": reply([{ id: "gone" }, { id: "broken" }, { id: "fine" }, { title: "no id" }]),
        "GET /api/documents/broken": new Response("not json"),
        "GET /api/documents/fine": reply({ id: "fine", title: "Fine", doc_type: "memo", content: "ok" }),
      });
      await client(server).pullDocuments(token);
      expect((await backEnd.documents.listDocuments()).map((d) => d.id)).toEqual(["fine"]);
    });

    it.each([
      ["a refused list", reply([{ id: "x" }], 500)],
      ["an answer that is not a list", reply({ documents: [{ id: "x" }] })],
      ["an unreadable answer", new Response("<html>")],
    ])("changes nothing on %s", async (_case, answer) => {
      const server = fakeServer({
        "GET /api/documents": answer,
        "GET /api/documents/x": reply({ title: "x", content: "" }),
      });
      await client(server).pullDocuments(token);
      expect(server.sent).toHaveLength(1);
      expect(await backEnd.documents.listDocuments()).toEqual([]);
    });
  });

  it("syncs by pulling first, then pushing what is unsynced", async () => {
    await backEnd.documents.saveDocument({ id: "doc-local", title: "Local", content: "l" });
    const server = fakeServer({
      "GET /api/documents": reply([{ id: "srv-1" }]),
      "GET /api/documents/srv-1": reply({ id: "srv-1", title: "Remote", doc_type: "memo", content: "r" }),
      "POST /api/documents": reply({ id: "srv-2" }),
    });
    await client(server).syncDocuments(token);
    expect(server.sent.map((request) => `${request.method} ${request.path}`)).toEqual([
      "GET /api/documents",
      "GET /api/documents/srv-1",
      "POST /api/documents",
    ]);
    const stored = (await backEnd.documents.listDocuments()).map((d) => [d.id, d.synced]).sort();
    expect(stored).toEqual([
      ["srv-1", true],
      ["srv-2", true],
    ]);
  });
});
