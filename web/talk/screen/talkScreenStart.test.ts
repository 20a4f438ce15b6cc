// What the talk screen starts at mount, signed in and out, and the memory context pulled again when the
// page is shown and every five minutes.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearTokens, storeTokens } from "../../api";
import { type FakeServer, installFakeServer, jwt, reply } from "../../test/fakeServer";
import { manualClock, settle, type ManualClock } from "../../test/manualClock";
import { kContextSyncMs, startTalkScreen } from "./talkScreenStart";

let server: FakeServer;
let clock: ManualClock;
let stop: (() => void) | undefined;

beforeEach(() => {
  localStorage.clear();
  server = installFakeServer((request) => (request.path === "/sync/context" ? reply({ entries: [] }) : reply({ ok: true })));
  clock = manualClock();
});
afterEach(async () => {
  stop?.();
  stop = undefined;
  clearTokens();
  await settle();
  vi.unstubAllGlobals();
});

function signIn(): void {
  storeTokens(jwt({ sub: "start-tests", exp: 4_102_444_800 }), "refresh-token");
}

const contextPulls = () => server.requests().filter((request) => request === "GET /sync/context");

describe("the talk screen's start", () => {
  it("signed in registers the device with its fingerprint and name and pulls the memory context", async () => {
    signIn();
    stop = startTalkScreen(clock);
    await settle(40);
    const device = server.received.find((request) => request.path === "/auth/device");
    expect(device?.method).toBe("POST");
    expect(device?.body).toEqual({ fingerprint: expect.stringMatching(/\S/), name: expect.stringContaining(" on ") });
    expect(contextPulls()).toHaveLength(1);
  });

  it("signed out asks the server nothing of the device or the memory", async () => {
    stop = startTalkScreen(clock);
    await settle(40);
    expect(server.requests().filter((request) => /auth\/device|sync\//.test(request))).toEqual([]);
    await clock.advance(kContextSyncMs);
    await settle();
    expect(contextPulls()).toEqual([]);
  });

  it("pulls again when the page is shown again and every five minutes, until it stops", async () => {
    signIn();
    stop = startTalkScreen(clock);
    await settle(40);
    document.dispatchEvent(new Event("visibilitychange"));
    await settle(40);
    expect(contextPulls()).toHaveLength(2);
    await clock.advance(kContextSyncMs - 1);
    await settle();
    expect(contextPulls()).toHaveLength(2);
    await clock.advance(1);
    await settle(40);
    expect(contextPulls()).toHaveLength(3);
    stop();
    stop = undefined;
    document.dispatchEvent(new Event("visibilitychange"));
    await clock.advance(kContextSyncMs);
    await settle(40);
    expect(contextPulls()).toHaveLength(3);
  });
});
