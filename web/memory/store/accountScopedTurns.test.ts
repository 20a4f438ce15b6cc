// Turns and embeddings of two accounts on one device, on both back ends: each account lists, counts and
// recalls only its own, the 500-embedding limit is counted per account, a turn written for the account
// held at its start after the session ended is that account's and sealed under its key, and turns an
// earlier version kept without an owner go to the account whose key opens them; an account's own turn
// kept in plain is sealed where it stands, and a failed write of it loses nothing.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { clearTokens } from "../../api";
import { signInAs, signInWithKey, signOut } from "../../test/accountSessions";
import { backEnds, type BackEnd } from "../../test/memoryBackEnds";
import { isSealed, sealText } from "../cipher";
import { currentAccountScope } from "./accountScope";
import { accountScopedStore, type AccountScopedStore } from "./accountScopedStore";
import { holdAccount } from "./heldAccount";
import { embeddingCap } from "./records";

describe.each(backEnds)("turns and embeddings kept apart by account on %s", (_name, makeBackEnd) => {
  let backEnd: BackEnd;
  let store: AccountScopedStore;
  beforeEach(() => {
    localStorage.clear();
    backEnd = makeBackEnd();
    store = accountScopedStore(backEnd.store);
  });
  afterEach(async () => {
    signOut();
    await backEnd.close();
  });

  const said = async () => ({
    list: (await store.listTurns()).map((turn) => `${turn.sessionId} ${turn.userMessage}`),
    recent: (await store.recentTurns()).map((turn) => turn.assistantMessage),
    newest: (await store.newestTurns()).map((turn) => turn.userMessage),
    count: await store.countTurns(),
    embeddings: (await store.allEmbeddings()).map((embedding) => embedding.text),
  });

  it("lists, counts and recalls only the signed-in account's turns, and gives them back", async () => {
    signInAs("user-1");
    const id = await store.saveTurn("tab-1", "my diagnosis is X", "noted");
    await store.upsertEmbedding(id!, "my diagnosis is X\nnoted", [1, 0]);
    await store.importTurn({ id: "sync-1", sessionId: "phone", userMessage: "from A's phone", assistantMessage: "hi", createdAt: 1 });
    const ada = await said();
    expect(ada).toEqual({
      list: ["phone from A's phone", "tab-1 my diagnosis is X"],
      recent: ["hi", "noted"],
      newest: ["my diagnosis is X", "from A's phone"],
      count: 2,
      embeddings: ["my diagnosis is X\nnoted"],
    });
    expect(await store.listTurns("tab-1")).toEqual([expect.objectContaining({ id, sessionId: "tab-1" })]);

    clearTokens();
    signInAs("user-10");
    expect(await said()).toEqual({ list: [], recent: [], newest: [], count: 0, embeddings: [] });
    expect(await store.listTurns("tab-1")).toEqual([]);
    await store.saveTurn("tab-1", "B's own", "reply to B");
    expect((await said()).list).toEqual(["tab-1 B's own"]);

    clearTokens();
    expect((await said()).count).toBe(0);
    signInAs("user-1");
    expect(await said()).toEqual(ada);
  });

  it("counts the 500-embedding limit per account: one account's newest leave the other's", { timeout: 60_000 }, async () => {
    signInAs("user-1");
    for (const id of ["a-0", "a-1", "a-2"]) {
      await store.upsertEmbedding(id, `A's ${id}`, [1]);
      backEnd.clock.advance();
    }
    signInAs("user-2");
    for (let i = 0; i <= embeddingCap; i++) {
      await store.upsertEmbedding(`b-${i}`, `B's ${i}`, [1]);
      backEnd.clock.advance();
    }
    const ids = (await store.allEmbeddings()).map((embedding) => embedding.id);
    expect(ids).toHaveLength(embeddingCap);
    expect(ids).not.toContain("b-0");
    signInAs("user-1");
    expect((await store.allEmbeddings()).map((embedding) => embedding.id).sort()).toEqual(["a-0", "a-1", "a-2"]);
  });

  it("keeps a turn written after its session ended for the account it began under, sealed", async () => {
    await signInWithKey("user-1");
    const writes = store.writesFor(await holdAccount());
    signOut();
    const id = await writes.saveTurn("tab-1", "my diagnosis is X", "the signed-out reply");
    await writes.upsertEmbedding(id!, "my diagnosis is X\nthe signed-out reply", [1]);

    const onDisk = JSON.stringify([await backEnd.stored("conversations"), await backEnd.stored("embeddings")]);
    expect(onDisk).not.toContain("diagnosis");
    expect(onDisk).not.toContain("signed-out reply");
    expect(await said()).toEqual({ list: [], recent: [], newest: [], count: 0, embeddings: [] });
    await signInWithKey("user-2");
    expect(await said()).toEqual({ list: [], recent: [], newest: [], count: 0, embeddings: [] });

    signOut();
    await signInWithKey("user-1");
    expect(await said()).toMatchObject({
      list: ["tab-1 my diagnosis is X"],
      recent: ["the signed-out reply"],
      embeddings: ["my diagnosis is X\nthe signed-out reply"],
    });
  });

  it("gives the account the turns and embeddings kept without an owner that its key opens, and no others", async () => {
    await signInWithKey("user-1");
    await backEnd.store.importTurn({
      id: "old-1",
      sessionId: "tab-old",
      userMessage: await sealText("sealed by an earlier version"),
      assistantMessage: await sealText("kept"),
      createdAt: 5,
    });
    await backEnd.store.upsertEmbedding("old-1", await sealText("sealed by an earlier version\nkept"), [1]);
    await backEnd.store.importTurn({ id: "free-1", sessionId: "tab-free", userMessage: "signed out", assistantMessage: "plain", createdAt: 6 });
    await store.sealAsNow();
    expect(await said()).toEqual({
      list: ["tab-old sealed by an earlier version"],
      recent: ["kept"],
      newest: ["sealed by an earlier version"],
      count: 1,
      embeddings: ["sealed by an earlier version\nkept"],
    });

    signOut();
    expect((await said()).list).toEqual(["tab-free signed out"]);
    await signInWithKey("user-2");
    await store.sealAsNow();
    expect((await said()).count).toBe(0);
  });

  it("seals an account's own turn kept in plain where it stands, and keeps it when that write fails", async () => {
    await signInWithKey("user-1");
    const scope = currentAccountScope();
    await backEnd.store.importTurn({
      id: scope.mark("plain-1"),
      sessionId: scope.mark("tab-plain"),
      userMessage: "kept in plain",
      assistantMessage: "by an earlier build",
      createdAt: 7,
    });
    const failure = new Error("disk I/O error");
    const { rewriteTurn, importTurn } = backEnd.store;
    Object.assign(backEnd.store, { rewriteTurn: () => Promise.reject(failure), importTurn: () => Promise.reject(failure) });
    await expect(store.sealAsNow()).rejects.toBe(failure);
    expect((await said()).list).toEqual(["tab-plain kept in plain"]);

    Object.assign(backEnd.store, { rewriteTurn, importTurn });
    await store.sealAsNow();
    expect((await said()).recent).toEqual(["by an earlier build"]);
    const stored = await backEnd.store.listTurns();
    expect(stored.map((turn) => [turn.id, isSealed(turn.userMessage), isSealed(turn.assistantMessage)])).toEqual([
      [scope.mark("plain-1"), true, true],
    ]);
  });
});
