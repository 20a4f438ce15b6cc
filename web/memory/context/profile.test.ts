// Reading the profile's facts from metadata, and setting one of them, which schedules a context push.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { signInWithKey } from "../../test/accountSessions";
import { freshMemory } from "../../test/freshMemory";
import { installFakeServer } from "../../test/fakeServer";
import { localStore } from "../store/localStore";
import { getProfile, setProfile, setProfileFact } from "./profile";

beforeEach(async () => {
  await freshMemory();
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("the profile", () => {
  it.each([
    ["nothing stored", undefined],
    ["text that is not JSON", "{name: Ana"],
    ["a JSON list", '["Ana"]'],
    ["JSON null", "null"],
  ])("reads as an empty object from %s", async (_case, stored) => {
    if (stored !== undefined) await localStore.setMeta("profile", stored);
    expect(await getProfile()).toEqual({});
  });

  it("sets one fact among the others, then schedules a context push", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    localStorage.setItem("quvo_token", "token-1");
    const server = installFakeServer();
    await setProfile({ name: "Ana", city: "Porto" });
    await setProfileFact("city", "Lisbon");
    expect(await getProfile()).toEqual({ name: "Ana", city: "Lisbon" });
    expect(await localStore.getMeta("profile")).toBe('{"name":"Ana","city":"Lisbon"}');
    await vi.runAllTimersAsync();
    await vi.waitFor(() => expect(server.requests()).toEqual(["POST /sync/context"]));
  });

  it("reads the saved profile at once after a reload, before the layout derives the key, and keeps it", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    installFakeServer();
    await signInWithKey("user-1");
    await setProfile({ name: "Ana", notes: "allergic to nuts" });
    // A new page: still signed in, its modules fresh, no key derived yet.
    const reloaded = async () => {
      vi.resetModules();
      return import("./profile");
    };

    expect(await (await reloaded()).getProfile()).toEqual({ name: "Ana", notes: "allergic to nuts" });
    await (await reloaded()).setProfileFact("city", "Porto");
    expect(await (await reloaded()).getProfile()).toEqual({ name: "Ana", notes: "allergic to nuts", city: "Porto" });
  });
});
