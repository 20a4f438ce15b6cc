// The local store on SQLite and IndexedDB: metadata, sealed turns, embeddings, the graph, a failing database.
import Database from "better-sqlite3";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { jwt } from "../../test/fakeServer";
import { installFakeBridge } from "../../test/fakeBridge";
import { backEnds, nativeBackEnd, type BackEnd, type NativeBackEnd } from "../../test/memoryBackEnds";
import { installSqlTransport } from "../../test/sqlTransport";
import { reportDroppedFailuresTo, type DroppedFailureSink } from "../../logging";
import { clearCipherKey, deriveCipherKey } from "../cipher/atRestCipher";
import { accountScopedStore } from "./accountScopedStore";
import { localStore } from "./localStore";
import { embeddingCap, turnLifetimeMs } from "./records";

beforeEach(() => {
  localStorage.clear();
  clearCipherKey();
});

describe.each(backEnds)("the local store on %s", (_name, makeBackEnd) => {
  let backEnd: BackEnd;
  beforeEach(() => {
    backEnd = makeBackEnd();
  });
  afterEach(() => backEnd.close());

  it("forgets every record when cleared, and keeps working afterwards", async () => {
    const { store } = backEnd;
    await store.setMeta("profile", '{"name":"Ana"}');
    await store.saveTurn("s-1", "hello", "hi Ana");
    await store.upsertEmbedding("e-1", "Ana likes tea", [0.1, 0.2]);
    await store.upsertEntity({ id: "person:ana", type: "person", name: "Ana", confidence: 0.9 });
    await store.addRelationship("person:ana", "thing:tea", "likes");
    await store.clearAll();
    expect(await store.getMeta("profile")).toBe("");
    expect(await store.countTurns()).toBe(0);
    expect(await store.allEmbeddings()).toEqual([]);
    expect(await store.allEntities()).toEqual([]);
    expect(await store.allRelationships()).toEqual([]);
    await store.setMeta("profile", "{}");
    expect(await store.getMeta("profile")).toBe("{}");
  });

  describe("metadata", () => {
    it("answers the last value written, and the empty text for an unknown key", async () => {
      const { store } = backEnd;
      await store.setMeta("user_name", "Ana");
      await store.setMeta("user_name", "Ana María");
      expect(await store.getMeta("user_name")).toBe("Ana María");
      expect(await store.getMeta("never_written")).toBe("");
    });

    it.each([
      ["nothing stored", undefined, true],
      ['"false"', "false", false],
      ['"False"', "False", true],
      ['"true"', "true", true],
      ["the empty text", "", true],
    ])("counts a source as on unless it holds exactly false: %s", async (_case, value, on) => {
      const { store } = backEnd;
      if (value !== undefined) await store.setMeta("data_access_email", value);
      expect(await store.getDataAccess()).toEqual({
        calendar: true,
        reminders: true,
        email: on,
        clipboard: true,
        screen: true,
      });
    });

    it("switches one source off and on again", async () => {
      const { store } = backEnd;
      await store.setDataAccess("screen", false);
      expect(await store.getMeta("data_access_screen")).toBe("false");
      expect((await store.getDataAccess()).screen).toBe(false);
      await store.setDataAccess("screen", true);
      expect(await store.getDataAccess()).toEqual({
        calendar: true,
        reminders: true,
        email: true,
        clipboard: true,
        screen: true,
      });
    });
  });

  describe("conversation turns", () => {
    // The account-scoped store seals and opens; the back ends keep what they are given.
    it("stores both texts sealed and hands them back opened", async () => {
      const { clock } = backEnd;
      const store = accountScopedStore(backEnd.store);
      await deriveCipherKey(jwt({ sub: "user-1" }));
      const id = await store.saveTurn("tab-1", "what is on today", "two meetings");
      expect(id).toMatch(new RegExp(`^tab-1-${clock.now()}-[0-9a-z]+$`));
      const raw = JSON.stringify(await backEnd.stored("conversations"));
      expect(raw).not.toContain("what is on today");
      expect(raw).not.toContain("two meetings");
      expect(raw).toContain("enc2:");
      expect(await store.listTurns("tab-1")).toEqual([
        {
          id,
          sessionId: "tab-1",
          userMessage: "what is on today",
          assistantMessage: "two meetings",
          createdAt: clock.now(),
        },
      ]);
    });

    it("marks a turn sealed under another key as unreadable, with empty texts", async () => {
      const store = accountScopedStore(backEnd.store);
      await deriveCipherKey(jwt({ sub: "user-1" }));
      await store.saveTurn("tab-1", "secret", "reply");
      await deriveCipherKey(jwt({ sub: "someone-else" }));
      const [turn] = await store.listTurns();
      expect(turn).toMatchObject({ userMessage: "", assistantMessage: "", unreadable: true });
    });

    it("lists turns oldest first by time, also where their ids sort the other way", async () => {
      const { store, clock } = backEnd;
      clock.set(9_999_999_999_999);
      await store.saveTurn("tab-1", "first", "a");
      await store.saveTurn("tab-2", "other tab", "b");
      clock.set(10_000_000_000_000);
      await store.saveTurn("tab-1", "second", "c");
      expect((await store.listTurns("tab-1")).map((t) => t.userMessage)).toEqual(["first", "second"]);
      expect((await store.listTurns()).map((t) => t.userMessage)).toEqual(["first", "other tab", "second"]);
    });

    it("purges turns strictly older than 7 days and keeps one exactly 7 days old", async () => {
      const { store, clock } = backEnd;
      const start = clock.now();
      for (const text of ["older", "exactly 7 days", "newer"]) {
        await store.saveTurn("tab-1", text, "");
        clock.advance();
      }
      clock.set(start + 1 + turnLifetimeMs);
      await store.purgeOldTurns();
      expect((await store.listTurns()).map((t) => t.userMessage)).toEqual(["exactly 7 days", "newer"]);
    });

    it("imports a turn made elsewhere under its own id and time, texts sealed, once per id", async () => {
      const store = accountScopedStore(backEnd.store);
      await deriveCipherKey(jwt({ sub: "user-1" }));
      const imported = { id: "sync-fp-1-2024-03-01T10:00:00Z", sessionId: "sync-fp-1", userMessage: "from the phone", assistantMessage: "hi", createdAt: 42 };
      await store.importTurn(imported);
      await store.importTurn({ ...imported, userMessage: "sent again" });
      expect(JSON.stringify(await backEnd.stored("conversations"))).not.toContain("from the phone");
      // SQLite keeps the turn it has; IndexedDB's put writes the later copy over it.
      const kept = _name === "SQLite" ? "from the phone" : "sent again";
      expect(await store.listTurns()).toEqual([{ ...imported, userMessage: kept }]);
    });

    it("answers the newest turns in both orders, and counts them", async () => {
      const { store, clock } = backEnd;
      for (const n of [1, 2, 3]) {
        await store.saveTurn("tab-1", `turn ${n}`, "");
        clock.advance(10);
      }
      expect((await store.recentTurns()).map((t) => t.userMessage)).toEqual(["turn 1", "turn 2", "turn 3"]);
      expect((await store.recentTurns(2)).map((t) => t.userMessage)).toEqual(["turn 2", "turn 3"]);
      expect((await store.newestTurns(2)).map((t) => t.userMessage)).toEqual(["turn 3", "turn 2"]);
      expect(await store.countTurns()).toBe(3);
    });
  });

  // Filling the store to its cap takes a thousand statements, which a loaded machine runs slowly.
  describe("embeddings", { timeout: 30_000 }, () => {
    async function fill(count: number): Promise<void> {
      for (let i = 0; i < count; i++) {
        await backEnd.store.upsertEmbedding(`e${i}`, `text ${i}`, [i, 0.5]);
        backEnd.clock.advance();
      }
    }

    const ids = async () => (await backEnd.store.allEmbeddings()).map((e) => e.id).sort();

    it("evicts exactly the oldest on the 501st, and nothing when an existing id is rewritten", async () => {
      await fill(embeddingCap);
      await backEnd.store.upsertEmbedding("e0", "rewritten", [9]);
      backEnd.clock.advance();
      expect((await ids()).length).toBe(embeddingCap);
      await backEnd.store.upsertEmbedding("newest", "n", [1]);
      const kept = await ids();
      expect(kept.length).toBe(embeddingCap);
      expect(kept).toContain("e0");
      expect(kept).not.toContain("e1");
      expect((await backEnd.store.newestEmbeddings(2)).map((e) => [e.id, e.text, e.vector])).toEqual([
        ["newest", "n", [1]],
        ["e0", "rewritten", [9]],
      ]);
    });

    it("does not over-delete when upserts run at the same time", async () => {
      await fill(embeddingCap);
      await Promise.all(["x", "y", "z"].map((id) => backEnd.store.upsertEmbedding(id, id, [0])));
      const kept = await ids();
      expect(kept.length).toBe(embeddingCap);
      expect(kept).not.toContain("e2");
      expect(kept).toContain("e3");
    });

    it("answers the newest first, texts opened", async () => {
      const store = accountScopedStore(backEnd.store);
      await deriveCipherKey(jwt({ sub: "user-1" }));
      for (let i = 0; i < 3; i++) {
        await store.upsertEmbedding(`e${i}`, `text ${i}`, [i, 0.5]);
        backEnd.clock.advance();
      }
      expect(JSON.stringify(await backEnd.stored("embeddings"))).not.toContain("text 1");
      expect((await store.newestEmbeddings()).map((e) => e.text)).toEqual(["text 2", "text 1", "text 0"]);
      expect(await store.newestEmbeddings(1)).toEqual([
        { id: "e2", text: "text 2", vector: [2, 0.5], createdAt: backEnd.clock.now() - 1 },
      ]);
    });
  });

  describe("the memory graph", () => {
    it("keeps the first created time of an entity and takes the rest of an update", async () => {
      const { store, clock } = backEnd;
      const created = clock.now();
      await store.upsertEntity({ id: "p1", type: "person", name: "Ana", confidence: 0.4 });
      clock.advance(5000);
      await store.upsertEntity({ id: "p1", type: "colleague", name: "Ana Ruiz", confidence: 0.9 });
      expect(await store.allEntities()).toEqual([
        { id: "p1", type: "colleague", name: "Ana Ruiz", confidence: 0.9, createdAt: created },
      ]);
    });

    it("adds up the weights of one triple in one row", async () => {
      const { store, clock } = backEnd;
      await store.addRelationship("p1", "t1", "works_on");
      clock.advance(7);
      await store.addRelationship("p1", "t1", "works_on");
      await store.addRelationship("p1", "t1", "manages", 0.5);
      expect(await store.allRelationships()).toEqual(
        expect.arrayContaining([
          { key: "p1||t1||works_on", fromId: "p1", toId: "t1", type: "works_on", weight: 2, updatedAt: clock.now() },
          { key: "p1||t1||manages", fromId: "p1", toId: "t1", type: "manages", weight: 0.5, updatedAt: clock.now() },
        ]),
      );
      expect(await store.allRelationships()).toHaveLength(2);
    });

    it("ranks entities by the weights at both ends, and keeps counting a deleted entity's relationships", async () => {
      const { store } = backEnd;
      for (const [id, name] of [
        ["a", "Ana"],
        ["b", "Budget"],
        ["c", "Carlos"],
        ["d", "Dublin"],
      ] as const) {
        await store.upsertEntity({ id, type: "thing", name, confidence: 1 });
      }
      await store.addRelationship("a", "b", "owns", 3);
      await store.addRelationship("c", "a", "knows", 1);
      await store.addRelationship("c", "d", "visits", 0.5);
      // scores: a 4, b 3, c 1.5, d 0.5
      expect((await store.topEntities()).map((e) => e.id)).toEqual(["a", "b", "c", "d"]);
      expect((await store.topEntities(2)).map((e) => e.name)).toEqual(["Ana", "Budget"]);
      await store.deleteEntity("a");
      expect(await store.allRelationships()).toHaveLength(3);
      expect((await store.topEntities()).map((e) => e.id)).toEqual(["b", "c", "d"]);
    });

    it("puts entities without relationships last", async () => {
      const { store } = backEnd;
      await store.upsertEntity({ id: "lonely", type: "thing", name: "Lonely", confidence: 1 });
      await store.upsertEntity({ id: "linked", type: "thing", name: "Linked", confidence: 1 });
      await store.addRelationship("linked", "elsewhere", "near");
      expect((await store.topEntities()).map((e) => e.id)).toEqual(["linked", "lonely"]);
    });
  });
});

describe("the local store on SQLite while the database cannot open", () => {
  let refuse = true;
  let backEnd: NativeBackEnd;
  beforeEach(() => {
    refuse = true;
    backEnd = nativeBackEnd(() => {
      if (refuse) throw new Error("unable to open database file");
      return new Database(":memory:");
    });
  });
  afterEach(() => backEnd.close());

  const loads = () => backEnd.bridge.calls.filter((call) => call.cmd === "plugin:sql|load").length;

  let reports: [string, unknown][] = [];
  let previousSink: DroppedFailureSink;
  beforeEach(() => {
    reports = [];
    previousSink = reportDroppedFailuresTo((what, error) => reports.push([what, error]));
  });
  afterEach(() => {
    reportDroppedFailuresTo(previousSink);
  });

  it("answers empty, drops writes and saves no turn, from one shared attempt", async () => {
    const { store } = backEnd;
    const answers = await Promise.all([
      store.getMeta("k"),
      store.listTurns(),
      store.countTurns(),
      store.getDataAccess(),
      store.saveTurn("tab-1", "lost", "lost"),
      store.upsertEmbedding("e", "lost", [1]),
    ]);
    expect(answers).toEqual([
      "",
      [],
      0,
      { calendar: true, reminders: true, email: true, clipboard: true, screen: true },
      undefined,
      undefined,
    ]);
    expect(loads()).toBe(1);
    expect(reports.filter(([what]) => what === "sqliteLocalStore: open")).toEqual([
      ["sqliteLocalStore: open", "unable to open database file"],
    ]);
  });

  it("tries again on the next call and keeps the database once it opens", async () => {
    const { store } = backEnd;
    await store.setMeta("k", "dropped");
    refuse = false;
    await store.setMeta("k", "kept");
    expect(await store.getMeta("k")).toBe("kept");
    expect(loads()).toBe(2);
  });
});

describe("the page's local store", () => {
  afterEach(() => delete window.__QUVO_IPC__);

  it("asks the host on every call", async () => {
    const browser = await localStore.getMeta("host_probe");
    await localStore.setMeta("host_probe", "browser");
    const bridge = installFakeBridge();
    installSqlTransport(bridge);
    expect(await localStore.getMeta("host_probe")).toBe("");
    await localStore.setMeta("host_probe", "native");
    expect(bridge.calls.some((call) => call.cmd === "plugin:sql|execute")).toBe(true);
    bridge.uninstall();
    expect([browser, await localStore.getMeta("host_probe")]).toEqual(["", "browser"]);
  });
});
