// The onboarding flag in a browser and in the desktop app: from storage, the account's record or the store.
import { cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { deferred, type FakeServer, installFakeServer, reply } from "../test/fakeServer";
import { localStore } from "../memory";
import { freshMemory } from "../test/freshMemory";
import { nativeBackEnd, type NativeBackEnd } from "../test/memoryBackEnds";
import { useOnboardingDone } from "./useOnboardingDone";

let server: FakeServer;
beforeEach(() => {
  localStorage.clear();
  server = installFakeServer(() => reply({ has_name: false }));
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("the onboarding flag in a browser", () => {
  beforeEach(() => freshMemory());

  it("starts done from localStorage and asks nobody", () => {
    localStorage.setItem("quvo_onboarding_done", "1");
    localStorage.setItem("quvo_token", "token-1");
    expect(renderHook(useOnboardingDone).result.current).toBe(true);
    expect(server.received).toEqual([]);
  });

  it("stays off while signed out", () => {
    expect(renderHook(useOnboardingDone).result.current).toBe(false);
    expect(server.received).toEqual([]);
  });

  it("turns on when the account's record has a name, keeping the name and region", async () => {
    localStorage.setItem("quvo_token", "token-1");
    server.answer(() => reply({ has_name: true, first_name: "Ana", user_region: "PT" }));
    const { result } = renderHook(useOnboardingDone);
    await waitFor(() => expect(result.current).toBe(true));
    expect(server.received[0]).toMatchObject({ method: "GET", path: "/user/me" });
    expect(server.received[0]!.headers.get("authorization")).toBe("Bearer token-1");
    expect(localStorage.getItem("quvo_onboarding_done")).toBe("1");
    expect(await localStore.getMeta("onboarding_done")).toBe("1");
    expect(await localStore.getMeta("user_name")).toBe("Ana");
    expect(await localStore.getMeta("civic_location")).toBe('{"country":"PT"}');
  });

  it.each([
    ["has_name false", () => reply({ has_name: false, first_name: "Ana" })],
    ["a refusal", () => reply({ has_name: true }, 500)],
    ["a network failure", () => Promise.reject(new TypeError("offline"))],
  ])("stays off and stores nothing on %s", async (_case, answer) => {
    localStorage.setItem("quvo_token", "token-1");
    server.answer(answer);
    const { result } = renderHook(useOnboardingDone);
    await waitFor(() => expect(server.received).toHaveLength(1));
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(result.current).toBe(false);
    expect(localStorage.getItem("quvo_onboarding_done")).toBeNull();
    expect(await localStore.getMeta("user_name")).toBe("");
  });

  it("drops an answer that arrives after the component is gone", async () => {
    localStorage.setItem("quvo_token", "token-1");
    const answer = deferred<Response>();
    server.answer(() => answer.promise);
    const { unmount } = renderHook(useOnboardingDone);
    await waitFor(() => expect(server.received).toHaveLength(1));
    unmount();
    answer.resolve(reply({ has_name: true, first_name: "Ana" }));
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(localStorage.getItem("quvo_onboarding_done")).toBeNull();
  });
});

describe("the onboarding flag in the desktop app", () => {
  let backEnd: NativeBackEnd;
  beforeAll(() => {
    backEnd = nativeBackEnd();
  });
  afterAll(() => backEnd.close());
  // The page's store opens its database on first use; what an earlier test wrote goes.
  beforeEach(async () => {
    await localStore.getMeta("onboarding_done");
    backEnd.transport.database("sqlite:quvo.db").exec("DELETE FROM metadata");
  });

  it("turns on when the store says done", async () => {
    await localStore.setMeta("onboarding_done", "1");
    const { result } = renderHook(useOnboardingDone);
    await waitFor(() => expect(result.current).toBe(true));
    expect(localStorage.getItem("quvo_onboarding_done")).toBe("1");
  });

  it("writes done into the store when only localStorage knew", async () => {
    localStorage.setItem("quvo_onboarding_done", "1");
    renderHook(useOnboardingDone);
    await waitFor(async () => expect(await localStore.getMeta("onboarding_done")).toBe("1"));
  });
});
