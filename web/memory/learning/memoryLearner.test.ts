// Learning from an exchange: the server's graph stored, deletions first, nothing sent while signed out.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { freshMemory } from "../../test/freshMemory";
import { type FakeServer, installFakeServer, reply } from "../../test/fakeServer";
import { localStore } from "../store/localStore";
import { extractMemory } from "./memoryLearner";

let server: FakeServer;
beforeEach(async () => {
  await freshMemory();
  server = installFakeServer();
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const signIn = () => localStorage.setItem("quvo_token", "token-1");
const entity = (id: string, name: string, confidence = 0.8) => ({ id, type: "topic", name, confidence });

// A push is due once its debounce timer fires; none is due when no timer waits.
async function expectContextPush(): Promise<void> {
  await vi.runAllTimersAsync();
  await vi.waitFor(() => expect(server.requests()).toContain("POST /sync/context"));
}

describe("extraction", () => {
  it("sends the exchange with the bearer and stores the graph it answers", async () => {
    signIn();
    server.answer(() =>
      reply({
        entities: [entity("e1", "Lisbon"), entity("e2", "Ana")],
        relationships: [{ fromId: "e2", toId: "e1", type: "lives_in", weight: 2 }, { fromId: "e2", toId: "e1", type: "visits" }],
      }),
    );
    await extractMemory("Ana moved to Lisbon", "Nice!");

    const [request] = server.received;
    expect(request).toMatchObject({ method: "POST", path: "/memory/extract", body: { userMessage: "Ana moved to Lisbon", assistantMessage: "Nice!" } });
    expect(request!.headers.get("authorization")).toBe("Bearer token-1");
    expect(request!.headers.get("content-type")).toBe("application/json");
    expect((await localStore.allEntities()).map((e) => e.name).sort()).toEqual(["Ana", "Lisbon"]);
    expect((await localStore.allRelationships()).map((r) => [r.type, r.weight]).sort()).toEqual([["lives_in", 2], ["visits", 1]]);
    await expectContextPush();
  });

  it("applies the deletions before the new entities", async () => {
    signIn();
    await localStore.upsertEntity(entity("old", "Old job"));
    await localStore.upsertEntity(entity("moved", "Porto"));
    server.answer(() => reply({ deletions: ["old", "moved"], entities: [entity("moved", "Lisbon", 0.9)], relationships: [] }));
    await extractMemory("I quit and moved to Lisbon", "Good luck!");
    expect(await localStore.allEntities()).toEqual([expect.objectContaining({ id: "moved", name: "Lisbon", confidence: 0.9 })]);
  });

  it("applies only the deletions of an answer without entity or relationship lists", async () => {
    signIn();
    await localStore.upsertEntity(entity("old", "Old job"));
    await localStore.upsertEntity(entity("kept", "Garden"));
    server.answer(() => reply({ deletions: ["old"], entities: [entity("new", "New job")] }));
    await extractMemory("a", "b");
    expect((await localStore.allEntities()).map((e) => e.id)).toEqual(["kept"]);
    expect(vi.getTimerCount()).toBe(0);
  });

  it.each([
    ["a refusal", () => reply({ entities: [entity("e1", "x")], relationships: [] }, 500)],
    ["a broken answer", () => new Response("not json")],
    ["a network failure", () => Promise.reject(new TypeError("offline"))],
  ])("changes nothing and does not reject on %s", async (_case, answer) => {
    signIn();
    server.answer(answer);
    await expect(extractMemory("a", "b")).resolves.toBeUndefined();
    expect(await localStore.allEntities()).toEqual([]);
  });

  it("sends nothing while signed out", async () => {
    await extractMemory("a", "b");
    expect(server.received).toEqual([]);
  });
});
