// The layout's memory sync: a pull at sign-in, then a debounced push, again at every sign-in.
import { cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { freshMemory } from "../../test/freshMemory";
import { type FakeServer, installFakeServer, reply } from "../../test/fakeServer";
import { localStore } from "../store/localStore";
import { useMemorySync } from "./useMemorySync";

let server: FakeServer;
beforeEach(async () => {
  await freshMemory();
  await localStore.setMeta("persona_addendum", "Calm.");
  server = installFakeServer((request) => (request.method === "GET" ? reply({ entries: [] }) : reply({ ok: true })));
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("the layout's memory sync", () => {
  it("pulls when signed in, then pushes after the debounce, and again at the next sign-in", async () => {
    localStorage.setItem("quvo_token", "token-1");
    const { rerender } = renderHook(({ isSignedIn }) => useMemorySync(isSignedIn), { initialProps: { isSignedIn: true } });
    await vi.waitFor(() => expect(server.requests()).toEqual(["GET /sync/context"]));
    await vi.runAllTimersAsync();
    await vi.waitFor(() => expect(server.requests()).toEqual(["GET /sync/context", "POST /sync/context"]));

    rerender({ isSignedIn: false });
    rerender({ isSignedIn: true });
    await vi.waitFor(() => expect(server.requests()).toHaveLength(3));
  });

  it.each([
    ["signed out", () => undefined],
    ["with memory sync switched off", () => {
      localStorage.setItem("quvo_token", "token-1");
      localStorage.setItem("quvo_sync_memory", "false");
    }],
  ])("starts neither pull nor push %s", async (_case, arrange) => {
    arrange();
    renderHook(() => useMemorySync(localStorage.getItem("quvo_token") !== null));
    await vi.runAllTimersAsync();
    expect(server.received).toEqual([]);
  });
});
