// Usage events go out unawaited, renew a token about to expire, and are lost quietly or not sent at all.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { type FakeServer, installFakeServer, jwt, reply } from "../test/fakeServer";
import { getSessionId, resetSessionIdForTests } from "./sessionId";
import { track } from "./track";

let server: FakeServer;
beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
  resetSessionIdForTests();
  server = installFakeServer();
});
afterEach(() => vi.unstubAllGlobals());

const inSeconds = (seconds: number) => jwt({ sub: "u", exp: Date.now() / 1000 + seconds });
const events = () => server.received.filter((request) => request.path === "/events");

describe("usage events", () => {
  it("go out without waiting, surviving the page's unload, and without a bearer when signed out", async () => {
    expect(track("starter_prompt", { prompt: "Plan my day" })).toBeUndefined();
    await vi.waitFor(() => expect(events()).toHaveLength(1));
    const [event] = events();
    expect(event).toMatchObject({
      method: "POST",
      keepalive: true,
      body: { session_id: getSessionId(), name: "starter_prompt", properties: { prompt: "Plan my day" } },
    });
    expect(event!.headers.get("content-type")).toBe("application/json");
    expect(event!.headers.has("authorization")).toBe(false);
  });

  it("carry empty properties by default and the bearer of a fresh token", async () => {
    const token = inSeconds(3_600);
    localStorage.setItem("quvo_token", token);
    track("message_sent");
    await vi.waitFor(() => expect(events()).toHaveLength(1));
    expect(events()[0]!.body).toMatchObject({ properties: {} });
    expect(events()[0]!.headers.get("authorization")).toBe(`Bearer ${token}`);
  });

  it("renew a token that expires within 5 minutes first", async () => {
    localStorage.setItem("quvo_token", inSeconds(120));
    localStorage.setItem("quvo_refresh_token", "refresh-1");
    const renewed = inSeconds(3_600);
    server.answer((request) => (request.path === "/auth/refresh" ? reply({ access_token: renewed, refresh_token: "refresh-2" }) : reply({})));
    track("chat_started");
    await vi.waitFor(() => expect(events()).toHaveLength(1));
    expect(server.requests()).toEqual(["POST /auth/refresh", "POST /events"]);
    expect(events()[0]!.headers.get("authorization")).toBe(`Bearer ${renewed}`);
  });

  it("are lost quietly when they cannot be sent", async () => {
    server.answer(() => Promise.reject(new TypeError("offline")));
    expect(() => track("page_view", { page: "chat" })).not.toThrow();
    await vi.waitFor(() => expect(events()).toHaveLength(1));
  });

  it("are not sent while the user has switched usage data off", async () => {
    localStorage.setItem("quvo_analytics", "false");
    track("page_view", { page: "chat" });
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(server.received).toEqual([]);
  });
});

describe("the session id", () => {
  it("stays the same in one tab, also after a reload, and is new in a new tab", () => {
    const id = getSessionId();
    expect(id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(getSessionId()).toBe(id);
    resetSessionIdForTests();
    expect(getSessionId()).toBe(id);
    sessionStorage.clear();
    resetSessionIdForTests();
    expect(getSessionId()).not.toBe(id);
  });

  it("is kept in memory where sessionStorage refuses it", () => {
    vi.stubGlobal("sessionStorage", {
      getItem: () => null,
      setItem: () => {
        throw new DOMException("refused", "SecurityError");
      },
    });
    const id = getSessionId();
    expect(getSessionId()).toBe(id);
  });
});
