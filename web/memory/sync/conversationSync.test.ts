// Conversation sync: turns pulled page by page after a cursor, ours skipped; new turns pushed in batches.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { type FakeRequest, type FakeServer, installFakeServer, jwt, reply } from "../../test/fakeServer";
import { freshMemory } from "../../test/freshMemory";
import { clearCipherKey, deriveCipherKey } from "../cipher/atRestCipher";
import { pullConversations, pushConversations } from "./conversationSync";
import { localStore } from "../store/localStore";

let server: FakeServer;
beforeEach(async () => {
  await freshMemory();
  localStorage.setItem("quvo_device_fingerprint", "fp-me");
  server = installFakeServer();
});
afterEach(() => vi.unstubAllGlobals());

const start = Date.UTC(2024, 2, 1);
const wireTurn = (i: number, device = "fp-phone") => ({
  device_id: device,
  turn_at: new Date(start + i * 1_000).toISOString(),
  user_message: `question ${i}`,
  assistant_message: `answer ${i}`,
});

/** Pages of the given sizes, turn numbers running on from page to page. */
function pagesOf(...sizes: number[]) {
  let next = 0;
  const pages = sizes.map((size) => Array.from({ length: size }, () => wireTurn(next++)));
  let asked = 0;
  server.answer(() => reply({ turns: pages[asked++] ?? [] }));
  return pages;
}

const pullPaths = () => server.received.filter((r) => r.path.startsWith("/sync/conversations")).map((r) => r.path);

describe("the conversation pull", () => {
  it("asks for the next page after a full page of 200, and stops after one of 199", async () => {
    const pages = pagesOf(200, 199);
    expect(await pullConversations("token-1")).toBe(399);
    const lastOfFirst = pages[0]!.at(-1)!.turn_at;
    expect(pullPaths()).toEqual(["/sync/conversations?limit=200", `/sync/conversations?since=${encodeURIComponent(lastOfFirst)}&limit=200`]);
    expect(server.received[0]!.headers.get("authorization")).toBe("Bearer token-1");
    expect(await localStore.getMeta("last_sync_pull_cursor")).toBe(pages[1]!.at(-1)!.turn_at);
    expect(await localStore.countTurns()).toBe(399);
  });

  it("resumes after the stored cursor", async () => {
    await localStore.setMeta("last_sync_pull_cursor", "2024-03-01T00:00:05.000Z");
    pagesOf(3);
    await pullConversations("token-1");
    expect(pullPaths()).toEqual(["/sync/conversations?since=2024-03-01T00%3A00%3A05.000Z&limit=200"]);
  });

  it("stores other devices' turns sealed, under their own ids and times", async () => {
    await deriveCipherKey(jwt({ sub: "user-1" }));
    server.answer(() => reply({ turns: [wireTurn(1)] }));
    expect(await pullConversations("token-1")).toBe(1);
    expect(await localStore.listTurns()).toEqual([
      { id: `sync-fp-phone-${wireTurn(1).turn_at}`, sessionId: "sync-fp-phone", userMessage: "question 1", assistantMessage: "answer 1", createdAt: start + 1_000 },
    ]);
  });

  it("skips this device's own turns but still moves the cursor past them", async () => {
    const mine = [wireTurn(1, "fp-me"), wireTurn(2, "fp-me")];
    server.answer(() => reply({ turns: [wireTurn(0), ...mine] }));
    expect(await pullConversations("token-1")).toBe(1);
    expect(await localStore.getMeta("last_sync_pull_cursor")).toBe(mine[1]!.turn_at);
    expect((await localStore.listTurns()).map((t) => t.sessionId)).toEqual(["sync-fp-phone"]);
  });

  it("also skips the turns this device sent under its random id before it had a fingerprint", async () => {
    localStorage.setItem("quvo_device_id", "web-before");
    server.answer(() => reply({ turns: [wireTurn(0, "web-before"), wireTurn(1)] }));
    expect(await pullConversations("token-1")).toBe(1);
    expect((await localStore.listTurns()).map((t) => t.sessionId)).toEqual(["sync-fp-phone"]);
  });

  it("skips a turn whose time cannot be read, and never makes it the cursor", async () => {
    server.answer(() => reply({ turns: [wireTurn(0), { ...wireTurn(1), turn_at: "yesterday-ish" }] }));
    expect(await pullConversations("token-1")).toBe(1);
    expect(await localStore.getMeta("last_sync_pull_cursor")).toBe(wireTurn(0).turn_at);
  });

  it("stops when a full page cannot move the cursor", async () => {
    const unreadable = Array.from({ length: 200 }, (_, i) => ({ ...wireTurn(i), turn_at: "soon" }));
    server.answer(() => reply({ turns: unreadable }));
    expect(await pullConversations("token-1")).toBe(0);
    expect(pullPaths()).toHaveLength(1);
  });

  it.each([
    ["a refusal", () => reply({ turns: [wireTurn(0)] }, 500)],
    ["an empty page", () => reply({ turns: [] })],
    ["an answer without turns", () => reply({})],
    ["a network failure", () => Promise.reject(new TypeError("offline"))],
  ])("ends on %s without moving the cursor", async (_case, answer) => {
    server.answer(answer);
    expect(await pullConversations("token-1")).toBe(0);
    expect(await localStore.getMeta("last_sync_pull_cursor")).toBe("");
  });
});

describe("the conversation push", () => {
  async function localTurns(count: number, from = 1): Promise<void> {
    for (let i = from; i < from + count; i++) {
      await localStore.importTurn({ id: `s-${i}`, sessionId: "s", userMessage: `q${i}`, assistantMessage: `a${i}`, createdAt: start + i });
    }
  }
  const batches = () => server.received.filter((r) => r.method === "POST").map((r) => (r.body as { turns: { user_message: string }[] }).turns);

  it("sends new turns oldest first in batches of 50, on the wire form", async () => {
    await localTurns(120);
    await pushConversations("token-1");
    expect(batches().map((batch) => batch.length)).toEqual([50, 50, 20]);
    expect(batches()[0]![0]).toEqual({ device_id: "fp-me", turn_at: new Date(start + 1).toISOString(), user_message: "q1", assistant_message: "a1" });
    expect(await localStore.getMeta("last_sync_push_cursor")).toBe(String(start + 120));
  });

  it("leaves the cursor at the 50th turn when the second batch fails, and resumes from there", async () => {
    await localTurns(120);
    let posted = 0;
    server.answer(() => (++posted === 2 ? reply({}, 503) : reply({ ok: true })));
    await pushConversations("token-1");
    expect(batches().map((batch) => batch.length)).toEqual([50, 50]);
    expect(await localStore.getMeta("last_sync_push_cursor")).toBe(String(start + 50));

    server.answer(() => reply({ ok: true }));
    await pushConversations("token-1");
    expect(batches().slice(2).map((batch) => batch[0]!.user_message)).toEqual(["q51", "q101"]);
  });

  it("sends neither imported turns nor turns whose texts cannot be opened", async () => {
    await deriveCipherKey(jwt({ sub: "user-1" }));
    await localTurns(1, 1);
    clearCipherKey();
    await localTurns(1, 2);
    await localStore.importTurn({ id: "sync-fp-phone-x", sessionId: "sync-fp-phone", userMessage: "q", assistantMessage: "a", createdAt: start + 3 });
    await pushConversations("token-1");
    expect(batches()).toEqual([[expect.objectContaining({ user_message: "q2" })]]);
  });

  it("sends nothing when there is nothing new", async () => {
    await localTurns(2);
    await localStore.setMeta("last_sync_push_cursor", String(start + 2));
    await pushConversations("token-1");
    expect(server.received).toEqual([]);
  });

  it("gives up on a batch that never gets an answer at its limit, and sends it again on the next push", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    await localTurns(3);
    server.answer(() => new Promise<Response>(() => {}));
    const stalled = pushConversations("token-1");
    while (server.received.length === 0) await new Promise((resolve) => setImmediate(resolve));
    await vi.advanceTimersByTimeAsync(30_000);
    await stalled;
    vi.useRealTimers();
    expect(await localStore.getMeta("last_sync_push_cursor")).toBe("");
    server.answer(() => reply({ ok: true }));
    await pushConversations("token-1");
    expect(batches().map((batch) => batch.map((turn) => turn.user_message))).toEqual([["q1", "q2", "q3"], ["q1", "q2", "q3"]]);
    expect(await localStore.getMeta("last_sync_push_cursor")).toBe(String(start + 3));
  });

  it("keeps the cursor when the first batch cannot be sent", async () => {
    await localTurns(3);
    server.answer(() => Promise.reject(new TypeError("offline")));
    await pushConversations("token-1");
    expect(await localStore.getMeta("last_sync_push_cursor")).toBe("");
    expect(server.received.map((r: FakeRequest) => r.headers.get("authorization"))).toEqual(["Bearer token-1"]);
  });
});
