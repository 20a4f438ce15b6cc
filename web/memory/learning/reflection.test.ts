// Every tenth turn counted, the newest twenty readable turns sent, and the persona addendum stored.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { type FakeServer, installFakeServer, jwt, reply } from "../../test/fakeServer";
import { freshMemory } from "../../test/freshMemory";
import { clearCipherKey, deriveCipherKey } from "../cipher/atRestCipher";
import { localStore } from "../store/localStore";
import { getPersonaAddendum } from "../context/personaAddendum";
import { reflectIfDue } from "./reflection";

let server: FakeServer;
beforeEach(async () => {
  await freshMemory();
  server = installFakeServer(() => reply({ personaAddendum: "Prefers short answers." }));
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const reflections = () => server.requests().filter((request) => request === "POST /memory/reflect").length;

async function finishTurns(n: number): Promise<void> {
  for (let i = 0; i < n; i++) await reflectIfDue();
}

describe("reflection", () => {
  it.each([
    ["signed in", true],
    ["signed out", false],
  ])("sends nothing on the 9th turn, and on the 10th resets the count (%s)", async (_case, isSignedIn) => {
    if (isSignedIn) localStorage.setItem("quvo_token", "token-1");
    await finishTurns(9);
    expect(await localStore.getMeta("reflection_count")).toBe("9");
    expect(reflections()).toBe(0);
    await finishTurns(1);
    expect(await localStore.getMeta("reflection_count")).toBe("0");
    expect(reflections()).toBe(isSignedIn ? 1 : 0);
  });

  it("counts turns that finish together one by one", async () => {
    await Promise.all(Array.from({ length: 7 }, () => reflectIfDue()));
    expect(await localStore.getMeta("reflection_count")).toBe("7");
  });

  it.each([["", "1"], ["not a number", "1"], ["4", "5"]])("counts a stored %j as %s", async (stored, next) => {
    if (stored !== "") await localStore.setMeta("reflection_count", stored);
    await reflectIfDue();
    expect(await localStore.getMeta("reflection_count")).toBe(next);
  });

  it("sends the newest 20 readable turns, stores the addendum and schedules a push", async () => {
    localStorage.setItem("quvo_token", "token-1");
    await deriveCipherKey(jwt({ sub: "user-1" }));
    await localStore.importTurn({ id: "sealed", sessionId: "s", userMessage: "secret", assistantMessage: "x", createdAt: 5_000 });
    clearCipherKey();
    for (let i = 0; i < 21; i++) {
      await localStore.importTurn({ id: `t${i}`, sessionId: "s", userMessage: `q${i}`, assistantMessage: `a${i}`, createdAt: i });
    }
    await localStore.setMeta("reflection_count", "9");
    await reflectIfDue();

    const sent = server.received.find((request) => request.path === "/memory/reflect");
    expect(sent?.headers.get("authorization")).toBe("Bearer token-1");
    const turns = (sent?.body as { turns: { id: string }[] }).turns;
    expect(turns.map((turn) => turn.id)).toEqual(Array.from({ length: 19 }, (_, i) => `t${20 - i}`));
    expect(turns[0]).toEqual({ id: "t20", sessionId: "s", userMessage: "q20", assistantMessage: "a20", createdAt: 20 });
    expect(await getPersonaAddendum()).toBe("Prefers short answers.");
    await vi.runAllTimersAsync();
    await vi.waitFor(() => expect(server.requests()).toContain("POST /sync/context"));
  });

  it.each([
    ["a refusal", () => reply({ personaAddendum: "x" }, 503)],
    ["an empty addendum", () => reply({ personaAddendum: "" })],
    ["a network failure", () => Promise.reject(new TypeError("offline"))],
  ])("keeps the old addendum on %s and still resets the count", async (_case, answer) => {
    localStorage.setItem("quvo_token", "token-1");
    await localStore.setMeta("persona_addendum", "Old.");
    await localStore.setMeta("reflection_count", "9");
    server.answer(answer);
    await reflectIfDue();
    expect(await getPersonaAddendum()).toBe("Old.");
    expect(await localStore.getMeta("reflection_count")).toBe("0");
  });
});
