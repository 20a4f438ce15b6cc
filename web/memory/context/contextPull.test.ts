// Merging other devices' context into ours: profile, addendum, entities, weights, embeddings; shared pulls.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { deferred, type FakeServer, installFakeServer, reply } from "../../test/fakeServer";
import { freshMemory } from "../../test/freshMemory";
import { pullMemoryContext } from "./contextPull";
import { scheduleContextPush } from "./contextPush";
import { getDeviceId } from "../sync/deviceIdentity";
import { localStore } from "../store/localStore";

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

let minute = 0;
const entry = (key: string, value: unknown, updatedAt = `2024-03-01T10:${String(minute++ % 60).padStart(2, "0")}:00Z`) => ({
  key,
  value: typeof value === "string" ? value : JSON.stringify(value),
  updated_at: updatedAt,
});

async function pull(...entries: ReturnType<typeof entry>[]): Promise<void> {
  server.answer(() => reply({ entries }));
  await pullMemoryContext("token-1");
}

describe("the context pull", () => {
  it("asks with the bearer and this device's id", async () => {
    await pull();
    const [request] = server.received;
    expect(request).toMatchObject({ method: "GET", path: "/sync/context" });
    expect(request!.headers.get("authorization")).toBe("Bearer token-1");
    expect(request!.headers.get("x-device-fingerprint")).toBe(getDeviceId());
  });

  it("overlays the profile entries oldest first and skips those that are not JSON objects", async () => {
    await localStore.setMeta("profile", '{"local":"only"}');
    await pull(
      entry("profile", { city: "Lisbon", job: "nurse" }, "2024-03-02T00:00:00Z"),
      entry("profile", { city: "Porto", pet: "cat" }, "2024-03-01T00:00:00Z"),
      entry("profile", "{broken", "2024-03-03T00:00:00Z"),
      entry("profile", '["not", "an", "object"]', "2024-03-04T00:00:00Z"),
    );
    expect(JSON.parse(await localStore.getMeta("profile"))).toEqual({ city: "Lisbon", job: "nurse", pet: "cat" });
  });

  it("keeps the local profile when no pulled profile has a fact", async () => {
    await localStore.setMeta("profile", '{"name":"Ana"}');
    await pull(entry("profile", {}), entry("profile", "nonsense"));
    expect(await localStore.getMeta("profile")).toBe('{"name":"Ana"}');
  });

  it("takes the newest non-empty text of the addendum and of each profile section", async () => {
    await localStore.setMeta("profile_education", "local");
    await pull(
      entry("persona_addendum", "Newer.", "2024-03-02T00:00:00Z"),
      entry("persona_addendum", "Older.", "2024-03-01T00:00:00Z"),
      entry("persona_addendum", "", "2024-03-03T00:00:00Z"),
      entry("profile_skills", '["chess"]'),
      entry("profile_education", ""),
    );
    expect(await localStore.getMeta("persona_addendum")).toBe("Newer.");
    expect(await localStore.getMeta("profile_skills")).toBe('["chess"]');
    expect(await localStore.getMeta("profile_education")).toBe("local");
  });

  it("keeps the most confident version of each entity, the first seen on ties", async () => {
    await pull(
      entry("entities", [{ id: "e1", type: "person", name: "Ana (unsure)", confidence: 0.4 }, { id: "e2", type: "place", name: "Porto", confidence: 0.5 }]),
      entry("entities", "not json"),
      entry("entities", [{ id: "e1", type: "person", name: "Ana", confidence: 0.9 }, { id: "e2", type: "place", name: "Oporto", confidence: 0.5 }]),
    );
    const names = Object.fromEntries((await localStore.allEntities()).map((e) => [e.id, [e.name, e.confidence]]));
    expect(names).toEqual({ e1: ["Ana", 0.9], e2: ["Porto", 0.5] });
  });

  it("skips entities that are not whole, so that they neither win nor stop the rest of the merge", async () => {
    await pull(
      entry("entities", [
        { id: "e1", type: "person", name: "Ana?", confidence: "high" },
        { id: "e1", type: "person", name: "Ana", confidence: 0.4 },
        { id: "e2", type: "place" },
        { id: "e3", type: "place", name: { text: "Porto" }, confidence: 0.9 },
      ]),
      entry("relationships", [{ fromId: "e1", toId: "e2", type: "knows", weight: 2 }]),
    );
    expect((await localStore.allEntities()).map((e) => [e.id, e.name])).toEqual([["e1", "Ana"]]);
    expect((await localStore.allRelationships()).map((r) => r.weight)).toEqual([2]);
  });

  it("merges relationship weights as the larger of local and pulled, so repeated pulls add nothing", async () => {
    await localStore.addRelationship("a", "b", "knows", 3);
    await localStore.addRelationship("a", "c", "knows", 3);
    const pulled = entry("relationships", [
      { key: "a||b||knows", fromId: "a", toId: "b", type: "knows", weight: 2 },
      { key: "a||c||knows", fromId: "a", toId: "c", type: "knows", weight: 5 },
      { key: "b||c||likes", fromId: "b", toId: "c", type: "likes", weight: 1.5 },
      { fromId: "b", toId: "d", type: "likes" },
      { fromId: "x", type: "broken", weight: 1 },
    ]);
    const weights = async () => Object.fromEntries((await localStore.allRelationships()).map((r) => [r.key, r.weight]));
    const expected = { "a||b||knows": 3, "a||c||knows": 5, "b||c||likes": 1.5, "b||d||likes": 1 };
    await pull(pulled);
    expect(await weights()).toEqual(expected);
    await pull(pulled);
    expect(await weights()).toEqual(expected);
  });

  it("adds pulled embeddings, but never over a local one and never one without text", async () => {
    await localStore.upsertEmbedding("mine", "my own words", [1, 0]);
    await pull(
      entry("embeddings", [
        { id: "mine", text: "someone else's version", vector: [0, 1] },
        { id: "theirs", text: "from the phone", vector: [0.6, 0.8] },
        { id: "blank", text: "", vector: [1, 0] },
      ]),
      entry("embeddings", [{ id: "theirs", text: "a later copy", vector: [0, 1] }]),
    );
    const stored = Object.fromEntries((await localStore.allEmbeddings()).map((e) => [e.id, [e.text, e.vector]]));
    expect(stored).toEqual({ mine: ["my own words", [1, 0]], theirs: ["from the phone", [0.6, 0.8]] });
  });

  it("shares one request among pulls that overlap", async () => {
    const answer = deferred<Response>();
    server.answer(() => answer.promise);
    const first = pullMemoryContext("token-1");
    const second = pullMemoryContext("token-1");
    answer.resolve(reply({ entries: [entry("persona_addendum", "Once.")] }));
    await Promise.all([first, second]);
    expect(server.requests()).toEqual(["GET /sync/context"]);
    await pull();
    expect(server.requests()).toHaveLength(2);
  });

  it("gives up on a request that never answers at its limit, so the pulls after it run", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    await localStore.setMeta("persona_addendum", "Kept.");
    server.answer(() => new Promise<Response>(() => {}));
    let isOver = false;
    const stalled = pullMemoryContext("token-1").then(() => {
      isOver = true;
    });
    while (server.received.length === 0) await new Promise((resolve) => setImmediate(resolve));
    await vi.advanceTimersByTimeAsync(29_999);
    expect(isOver).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    await stalled;
    expect(await localStore.getMeta("persona_addendum")).toBe("Kept.");
    await pull(entry("persona_addendum", "Fresh."));
    expect(await localStore.getMeta("persona_addendum")).toBe("Fresh.");
    expect(server.requests()).toEqual(["GET /sync/context", "GET /sync/context"]);
  });

  it("sends a push still waiting for its timer before it merges", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    await localStore.setMeta("profile", '{"name":"Ana","city":"Lisbon"}');
    await scheduleContextPush();
    await pull(entry("profile", { name: "Ana", city: "Porto" }));
    expect(server.requests()).toEqual(["POST /sync/context", "GET /sync/context"]);
    const pushed = (server.received[0]!.body as { entries: { key: string; value: string }[] }).entries;
    expect(pushed[0]).toEqual({ key: "profile", value: '{"name":"Ana","city":"Lisbon"}' });
    expect(vi.getTimerCount()).toBe(0);
  });

  it.each([
    ["a refusal", () => reply({ entries: [entry("persona_addendum", "x")] }, 401)],
    ["an answer without entries", () => reply({ nothing: true })],
    ["a network failure", () => Promise.reject(new TypeError("offline"))],
  ])("changes nothing on %s", async (_case, answer) => {
    await localStore.setMeta("persona_addendum", "Kept.");
    server.answer(answer);
    await expect(pullMemoryContext("token-1")).resolves.toBeUndefined();
    expect(await localStore.getMeta("persona_addendum")).toBe("Kept.");
  });

  it("asks nothing while memory sync is switched off", async () => {
    localStorage.setItem("quvo_sync_memory", "false");
    await pull(entry("persona_addendum", "x"));
    expect(server.received).toEqual([]);
  });
});
