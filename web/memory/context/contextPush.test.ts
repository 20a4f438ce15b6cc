// The context push: a burst of changes as one push, every kind as an entry, unreadable texts never sent.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { type FakeServer, installFakeServer, jwt } from "../../test/fakeServer";
import { freshMemory } from "../../test/freshMemory";
import { clearCipherKey, deriveCipherKey } from "../cipher/atRestCipher";
import type { ContextEntry } from "./contextEntries";
import { pushMemoryContext, scheduleContextPush } from "./contextPush";
import { getDeviceId } from "../sync/deviceIdentity";
import { localStore } from "../store/localStore";
import { reportDroppedFailuresTo } from "../../logging";

let server: FakeServer;
beforeEach(async () => {
  await freshMemory();
  server = installFakeServer();
  localStorage.setItem("quvo_token", "token-1");
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const pushes = () => server.received.filter((request) => request.path === "/sync/context");
const entriesOf = (index = 0) => (pushes()[index]?.body as { entries: ContextEntry[] }).entries;

describe("the debounced context push", () => {
  it("collapses a burst of changes into one push, 5 s after the last", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    await localStore.setMeta("persona_addendum", "Calm.");
    for (let i = 0; i < 4; i++) {
      await expect(scheduleContextPush()).resolves.toBeUndefined();
      await vi.advanceTimersByTimeAsync(4_000);
    }
    expect(pushes()).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(999);
    expect(pushes()).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    await vi.waitFor(() => expect(pushes()).toHaveLength(1));
    await vi.runAllTimersAsync();
    expect(pushes()).toHaveLength(1);
  });
});

describe("the context push", () => {
  it("sends each kind of memory as an entry, in the fixed order, with this device's id", async () => {
    await localStore.setMeta("profile", '{"name":"Ana"}');
    await localStore.upsertEntity({ id: "e1", type: "person", name: "Ana", confidence: 0.9 });
    await localStore.addRelationship("e1", "e2", "knows", 2);
    await localStore.setMeta("persona_addendum", "Calm.");
    await localStore.upsertEmbedding("m1", "we talked about tea", [0.6, 0.8]);
    await localStore.setMeta("profile_skills", '["cooking"]');
    await localStore.setMeta("profile_identity", '{"pronouns":"she"}');
    await pushMemoryContext();

    const [request] = pushes();
    expect(request?.method).toBe("POST");
    expect(request?.headers.get("authorization")).toBe("Bearer token-1");
    expect(request?.headers.get("content-type")).toBe("application/json");
    expect((request?.body as { device_id: string }).device_id).toBe(getDeviceId());
    const at = expect.any(Number) as number;
    expect(entriesOf().map(({ key, value }) => [key, key === "profile" || key.startsWith("persona") ? value : JSON.parse(value)])).toEqual([
      ["profile", '{"name":"Ana"}'],
      ["entities", [{ id: "e1", type: "person", name: "Ana", confidence: 0.9, createdAt: at }]],
      ["relationships", [{ key: "e1||e2||knows", fromId: "e1", toId: "e2", type: "knows", weight: 2, updatedAt: at }]],
      ["persona_addendum", "Calm."],
      ["embeddings", [{ id: "m1", text: "we talked about tea", vector: [0.6, 0.8], createdAt: at }]],
      ["profile_skills", ["cooking"]],
      ["profile_identity", { pronouns: "she" }],
    ]);
  });

  it("sends nothing from an empty store without a profile", async () => {
    await pushMemoryContext();
    expect(server.received).toEqual([]);
  });

  it("never sends an embedding whose text cannot be opened", async () => {
    await deriveCipherKey(jwt({ sub: "user-1" }));
    await localStore.upsertEmbedding("sealed", "sealed text", [1, 0]);
    clearCipherKey();
    await localStore.upsertEmbedding("plain", "plain text", [0, 1]);
    await pushMemoryContext();
    const embeddings = entriesOf().find((entry) => entry.key === "embeddings")!;
    expect((JSON.parse(embeddings.value) as { id: string }[]).map((e) => e.id)).toEqual(["plain"]);
  });

  it.each([
    ["signed out", () => localStorage.removeItem("quvo_token")],
    ["with memory sync switched off", () => localStorage.setItem("quvo_sync_memory", "false")],
  ])("sends nothing %s", async (_case, arrange) => {
    await localStore.setMeta("persona_addendum", "Calm.");
    arrange();
    await pushMemoryContext();
    expect(server.received).toEqual([]);
  });

  it("still sends the rest when one kind cannot be read, and reports the one it left out", async () => {
    await localStore.setMeta("persona_addendum", "Calm.");
    await localStore.upsertEntity({ id: "e1", type: "person", name: "Ana", confidence: 0.9 });
    vi.spyOn(localStore, "allEntities").mockRejectedValueOnce(new Error("store locked"));
    const reports: string[] = [];
    const previous = reportDroppedFailuresTo((what, error) => reports.push(`${what}: ${(error as Error).message}`));
    try {
      await pushMemoryContext();
    } finally {
      reportDroppedFailuresTo(previous);
    }
    expect(entriesOf().map((entry) => entry.key)).toEqual(["persona_addendum"]);
    expect(reports).toEqual(["contextPush: allEntities: store locked"]);
  });

  it("does not reject when the server cannot be reached", async () => {
    await localStore.setMeta("persona_addendum", "Calm.");
    server.answer(() => Promise.reject(new TypeError("offline")));
    await expect(pushMemoryContext()).resolves.toBeUndefined();
  });
});
