// The server client: routing to either backend, bearer tokens, one shared refresh after a 401, JSON errors.
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { ApiClient } from "./apiClient";
import { ApiError } from "./apiError";
import { jsonRequest } from "./jsonRequests";
import { deferred, type FakeRequest, jwt, reply, testBases, testClient } from "../test/fakeServer";
import { getAccessToken, getRefreshToken, getSecondBackendToken, storeTokens } from "./tokens";

const refreshUrl = `${testBases.main}/auth/refresh`;
const nowMs = 1_700_000_000_000;
const nowSeconds = nowMs / 1000;

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
  vi.spyOn(console, "info").mockImplementation(() => undefined);
});

const renewed = () => reply({ access_token: "new-access", refresh_token: "new-refresh" });
const acceptsOnly = (token: string) => (request: FakeRequest) =>
  request.authorization === `Bearer ${token}` ? reply({ ok: true }) : new Response("expired", { status: 401 });

describe("routing", () => {
  it.each([
    ["/api/memory/extract", `${testBases.main}/memory/extract`],
    ["/api/memory/extract?since=2&q=/api/public/", `${testBases.main}/memory/extract?since=2&q=/api/public/`],
    ["/api/user/me", `${testBases.main}/user/me`],
    ["/api/permits", `${testBases.main}/permits`],
    ["/api/users/me/settings", `${testBases.main}/users/me/settings`],
    ["/auth/device", `${testBases.main}/auth/device`],
    ["/vision/analyze?x=1", `${testBases.main}/vision/analyze?x=1`],
    ["/api/permits/apply", `${testBases.second}/permits`],
    ["/api/permits/apply?draft=1", `${testBases.second}/permits?draft=1`],
    ["/api/permits/applications", `${testBases.second}/permits/applications`],
    ["/api/permits/verify/AB-12?code=9", `${testBases.second}/permits/verify/AB-12?code=9`],
    ["/api/users/me", `${testBases.second}/users/me`],
    ["/api/users/me?fields=name,city", `${testBases.second}/users/me?fields=name,city`],
    ["/api/public/stats?country=DE", `${testBases.second}/public/stats?country=DE`],
  ])("%s is sent to %s", async (path, url) => {
    const { client, sent } = testClient(() => reply({}));
    await client.apiFetch(path);
    expect(sent.map((request) => request.url)).toEqual([url]);
  });

  it("rawFetch rewrites the path and adds nothing", async () => {
    storeTokens("access", "refresh");
    const { client, sent } = testClient(() => reply({}));
    await client.rawFetch("/api/events", { method: "POST", body: "{}" });
    expect(sent.map(({ url, method, headers, body }) => ({ url, method, headers: [...headers], body }))).toEqual([
      { url: `${testBases.main}/events`, method: "POST", headers: [], body: {} },
    ]);
  });
});

describe("bearer tokens", () => {
  it.each([
    ["both tokens", "pelno", "Bearer pelno", "Bearer access"],
    ["the access token only", null, "Bearer access", "Bearer access"],
  ])("with %s, the second backend and the main server get theirs", async (_case, pelno, second, main) => {
    storeTokens("access", "refresh");
    if (pelno !== null) localStorage.setItem("pelno_token", pelno);
    const { client, sent } = testClient(() => reply({}));
    await client.apiFetch("/api/users/me");
    await client.apiFetch("/api/user/me");
    expect(sent.map((request) => request.authorization)).toEqual([second, main]);
  });

  it("sends no authorization when signed out", async () => {
    const { client, sent } = testClient(() => reply({}));
    await client.apiFetch("/api/user/me", { headers: { "X-Extra": "1" } });
    await client.apiFetch("/api/users/me");
    expect(sent.map((request) => request.authorization)).toEqual([null, null]);
  });

  it("passes the second backend's 401 on without a refresh", async () => {
    storeTokens("access", "refresh");
    const { client, sent } = testClient(() => new Response("no", { status: 401 }));
    const response = await client.apiFetch("/api/permits/applications");
    expect(response.status).toBe(401);
    expect(sent).toHaveLength(1);
  });
});

describe("401 recovery", () => {
  it("makes one refresh for two calls refused at once, and retries each once with the new token", async () => {
    storeTokens("old-access", "old-refresh");
    const refresh = deferred<Response>();
    const { client, sent, refreshes } = testClient((request) =>
      request.url === refreshUrl ? refresh.promise : acceptsOnly("new-access")(request),
    );
    const calls = [
      client.apiFetch("/api/memory/a", { method: "POST", body: JSON.stringify({ n: 1 }) }),
      client.apiFetch("/api/memory/b"),
    ];
    await vi.waitFor(() => expect(refreshes()).toHaveLength(1));
    await vi.waitFor(() => expect(sent).toHaveLength(3));
    refresh.resolve(renewed());
    const responses = await Promise.all(calls);

    expect(responses.map((response) => response.status)).toEqual([200, 200]);
    expect(refreshes()).toHaveLength(1);
    expect(refreshes()[0]).toMatchObject({
      method: "POST",
      contentType: "application/json",
      body: { refresh_token: "old-refresh" },
    });
    const toA = sent.filter((request) => request.url.endsWith("/memory/a"));
    expect(toA.map((request) => [request.authorization, request.method, request.body])).toEqual([
      ["Bearer old-access", "POST", { n: 1 }],
      ["Bearer new-access", "POST", { n: 1 }],
    ]);
    expect(sent.filter((request) => request.url.endsWith("/memory/b"))).toHaveLength(2);
    expect([getAccessToken(), getRefreshToken()]).toEqual(["new-access", "new-refresh"]);
  });

  it("returns a retried call's second 401 without refreshing again", async () => {
    storeTokens("old-access", "old-refresh");
    let refused = 0;
    const { client, sent, refreshes } = testClient((request) =>
      request.url === refreshUrl ? renewed() : new Response(`refusal ${++refused}`, { status: 401 }),
    );
    const response = await client.apiFetch("/api/sync/pull");
    expect(await response.text()).toBe("refusal 2");
    expect(refreshes()).toHaveLength(1);
    expect(sent).toHaveLength(3);
  });

  it.each([
    ["no refresh token is stored", null, () => renewed(), 0],
    ["the refresh fails on the network", "old-refresh", () => Promise.reject(new TypeError("offline")), 1],
    ["the refresh answer is unreadable", "old-refresh", () => new Response("<html>", { status: 200 }), 1],
    ["the refresh answer lacks a token", "old-refresh", () => reply({ access_token: "x" }), 1],
  ])("returns the first 401 and keeps the tokens when %s", async (_case, refreshToken, answer, expected) => {
    localStorage.setItem("quvo_token", "old-access");
    if (refreshToken !== null) localStorage.setItem("quvo_refresh_token", refreshToken);
    const { client, sent, refreshes } = testClient((request) =>
      request.url === refreshUrl ? answer() : new Response("first", { status: 401 }),
    );
    const response = await client.apiFetch("/api/user/me");
    expect(await response.text()).toBe("first");
    expect(refreshes()).toHaveLength(expected);
    expect(sent).toHaveLength(1 + expected);
    expect([getAccessToken(), getRefreshToken()]).toEqual(["old-access", refreshToken]);
    expect(localStorage.getItem("quvo_session_refused")).toBeNull();
  });

  it("ends the session when the refresh token it sent is refused", async () => {
    storeTokens("old-access", "old-refresh");
    localStorage.setItem("pelno_token", "pelno");
    const cookies = vi.spyOn(document, "cookie", "set");
    const changes = vi.fn();
    window.addEventListener("storage", changes);
    const { client } = testClient((request) =>
      request.url === refreshUrl ? new Response("revoked", { status: 403 }) : new Response("first", { status: 401 }),
    );
    const response = await client.apiFetch("/api/user/me");
    window.removeEventListener("storage", changes);

    expect(await response.text()).toBe("first");
    expect([getAccessToken(), getRefreshToken(), getSecondBackendToken()]).toEqual([null, null, null]);
    expect(cookies).toHaveBeenCalledWith("quvo_token=; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT");
    expect(changes).toHaveBeenCalledTimes(1);
  });

  it("marks a refused session, so the page can say it ended, until the next sign-in", async () => {
    storeTokens("old-access", "old-refresh");
    const { client } = testClient((request) =>
      request.url === refreshUrl ? new Response("unknown session", { status: 401 }) : new Response("first", { status: 401 }),
    );
    await client.apiFetch("/api/wallet/circle/provision", { method: "POST" });
    expect(localStorage.getItem("quvo_session_refused")).toBe("1");
    storeTokens("next-access", "next-refresh");
    expect(localStorage.getItem("quvo_session_refused")).toBeNull();
  });

  it("keeps a session whose refresh token was rotated while its refresh was refused, and retries with it", async () => {
    storeTokens("old-access", "old-refresh");
    const refresh = deferred<Response>();
    const { client, sent } = testClient((request) =>
      request.url === refreshUrl ? refresh.promise : acceptsOnly("rotated-access")(request),
    );
    const call = client.apiFetch("/api/user/me");
    await vi.waitFor(() => expect(sent).toHaveLength(2));
    storeTokens("rotated-access", "rotated-refresh");
    refresh.resolve(new Response("already used", { status: 401 }));

    expect((await call).status).toBe(200);
    expect([getAccessToken(), getRefreshToken()]).toEqual(["rotated-access", "rotated-refresh"]);
    expect(sent.at(-1)?.authorization).toBe("Bearer rotated-access");
  });

  it("does not sign back in a user who signed out while the refresh was running", async () => {
    storeTokens("old-access", "old-refresh");
    const refresh = deferred<Response>();
    const { client, sent } = testClient((request) =>
      request.url === refreshUrl ? refresh.promise : new Response("first", { status: 401 }),
    );
    const call = client.apiFetch("/api/user/me");
    await vi.waitFor(() => expect(sent).toHaveLength(2));
    localStorage.clear();
    refresh.resolve(renewed());

    expect(await (await call).text()).toBe("first");
    expect([getAccessToken(), getRefreshToken()]).toEqual([null, null]);
    expect(sent).toHaveLength(2);
  });

  it("stores renewed tokens with their cookie and tells the tab", async () => {
    storeTokens("old-access", "old-refresh");
    const cookies = vi.spyOn(document, "cookie", "set");
    const changes = vi.fn();
    window.addEventListener("storage", changes);
    const { client } = testClient((request) =>
      request.url === refreshUrl ? renewed() : acceptsOnly("new-access")(request),
    );
    await client.apiFetch("/api/user/me");
    window.removeEventListener("storage", changes);
    expect(cookies).toHaveBeenCalledWith(
      "quvo_token=new-access; path=/; SameSite=Strict; Secure; max-age=2592000",
    );
    expect(changes).toHaveBeenCalledTimes(1);
  });
});

describe("ensureFreshToken", () => {
  it.each([
    ["expires in 299 s", { exp: nowSeconds + 299 }, true],
    ["expires in 300 s", { exp: nowSeconds + 300 }, false],
    ["expired an hour ago", { exp: nowSeconds - 3600 }, true],
    ["has no exp", { sub: "user" }, true],
    ["has a text exp", { exp: String(nowSeconds + 3600) }, true],
  ])("a token that %s is renewed: %s", async (_case, claims, renews) => {
    const token = jwt(claims);
    storeTokens(token, "old-refresh");
    const { client, refreshes } = testClient(() => renewed(), () => nowMs);
    expect(await client.ensureFreshToken()).toBe(renews ? "new-access" : token);
    expect(refreshes()).toHaveLength(renews ? 1 : 0);
  });

  it("renews a token without exp on every call", async () => {
    const { client, refreshes } = testClient(
      () => reply({ access_token: jwt({ sub: "user" }), refresh_token: "next" }),
      () => nowMs,
    );
    storeTokens(jwt({ sub: "user" }), "first");
    await client.ensureFreshToken();
    await client.ensureFreshToken();
    expect(refreshes()).toHaveLength(2);
  });

  it("gives null without a request when signed out", async () => {
    const { client, sent } = testClient(() => renewed());
    expect(await client.ensureFreshToken()).toBeNull();
    expect(sent).toHaveLength(0);
  });

  it("shares one refresh request with a refused apiFetch", async () => {
    storeTokens(jwt({ exp: nowSeconds + 10 }), "old-refresh");
    const refresh = deferred<Response>();
    const { client, sent, refreshes } = testClient(
      (request) => (request.url === refreshUrl ? refresh.promise : acceptsOnly("new-access")(request)),
      () => nowMs,
    );
    const fresh = client.ensureFreshToken();
    const call = client.apiFetch("/api/user/me");
    await vi.waitFor(() => expect(sent).toHaveLength(2));
    await Promise.resolve();
    refresh.resolve(renewed());
    expect(await fresh).toBe("new-access");
    expect((await call).status).toBe(200);
    expect(refreshes()).toHaveLength(1);
  });
});

describe("JSON helpers", () => {
  it("throws an ApiError with the status, the whole body and a message of at most 200 characters", async () => {
    const body = "x".repeat(250);
    const { client } = testClient(() => new Response(body, { status: 500 }));
    const error = await client.apiGet("/api/brief").catch((caught: unknown) => caught);
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ status: 500, body, message: `500: ${"x".repeat(200)}` });
  });

  const throwingCalls = {
    apiGet: (client: ApiClient) => client.apiGet("/api/brief"),
    apiPost: (client: ApiClient) => client.apiPost("/api/documents", { title: "A" }),
    apiPatch: (client: ApiClient) => client.apiPatch("/api/user/me", { name: "Ana" }),
    apiDelete: (client: ApiClient) => client.apiDelete("/api/documents/1"),
  };
  // Each refusal carries a JSON body, so a call that let it through would resolve with it, not fail to parse.
  it.each(
    Object.keys(throwingCalls).flatMap((call) =>
      [300, 400, 401, 403, 404, 409, 422, 429, 500, 503].map((status) => [call as keyof typeof throwingCalls, status] as const),
    ),
  )("%s rejects a %i answer with an ApiError", async (call, status) => {
    const { client } = testClient(() => reply({ error: "refused" }, status));
    const error = await throwingCalls[call](client).catch((caught: unknown) => caught);
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ status, body: '{"error":"refused"}' });
  });

  it("gives an empty body when the error answer cannot be read", async () => {
    const unreadable = { ok: false, status: 502, text: () => Promise.reject(new Error("reset")) };
    const { client } = testClient(() => unreadable as unknown as Response);
    await expect(client.apiPatch("/api/user/me", { name: "Ana" })).rejects.toMatchObject({
      status: 502,
      body: "",
      message: "502: ",
    });
  });

  it("posts JSON under the caller's headers", async () => {
    const { client, sent } = testClient(() => reply({ id: 7 }));
    expect(await client.apiPost("/api/documents", { title: "A" }, { headers: { "X-Trace": "1" } })).toEqual({ id: 7 });
    await client.apiPost("/api/documents/import", { raw: "a,b" }, { headers: { "Content-Type": "text/csv" } });
    await client.apiPost("/api/ping");
    expect(sent.map(({ method, contentType, body }) => [method, contentType, body])).toEqual([
      ["POST", "application/json", { title: "A" }],
      ["POST", "text/csv", { raw: "a,b" }],
      ["POST", "application/json", undefined],
    ]);
  });

  it.each([
    ["a JSON answer", () => reply({ id: 7 }, 201), { ok: true, status: 201, answer: { id: 7 }, text: '{"id":7}' }],
    ["an empty answer", () => new Response(null, { status: 204 }), { ok: true, status: 204, answer: null, text: "" }],
    ["a refusal that is not JSON", () => new Response("<html>busy", { status: 409 }), { ok: false, status: 409, answer: null, text: "<html>busy" }],
    ["a refusal with a JSON reason", () => reply({ error: "taken" }, 422), { ok: false, status: 422, answer: { error: "taken" }, text: '{"error":"taken"}' }],
  ])("hands the status and the answer of %s to the caller", async (_case, answer, expected) => {
    const { client } = testClient(answer);
    const { error, ...rest } = await client.apiAnswer("/api/ad-studio/generate");
    expect(rest).toEqual(expected);
    expect(error === null ? null : { status: error.status, body: error.body, isApiError: error instanceof ApiError }).toEqual(
      expected.ok ? null : { status: expected.status, body: expected.text, isApiError: true },
    );
  });

  it("rejects a status call only when no answer came", async () => {
    const { client } = testClient(() => Promise.reject(new TypeError("Failed to fetch")));
    await expect(client.apiAnswer("/api/referral")).rejects.toThrow("Failed to fetch");
  });

  it("renews a refused session for a status call as for the throwing calls", async () => {
    storeTokens("old-access", "old-refresh");
    const { client } = testClient((request) =>
      request.url === refreshUrl ? renewed() : acceptsOnly("new-access")(request),
    );
    expect(await client.apiAnswer("/api/user/me", jsonRequest("POST", { n: 1 }))).toMatchObject({ ok: true, answer: { ok: true } });
  });

  it.each([
    ["an empty success", () => new Response(null, { status: 200 })],
    ["a success that is not JSON", () => new Response("<html>", { status: 200 })],
  ])("rejects a throwing read of %s", async (_case, answer) => {
    const { client } = testClient(answer);
    await expect(client.apiGet("/api/brief")).rejects.toBeInstanceOf(SyntaxError);
  });

  it("patches and deletes", async () => {
    const answers = [reply({ done: true }), new Response(null, { status: 204 }), reply({ removed: 2 })];
    const { client, sent } = testClient(() => answers.shift() ?? reply({}));
    expect(await client.apiPatch("/api/user/me", { name: "Ana" })).toEqual({ done: true });
    expect(await client.apiDelete("/api/documents/1")).toBeUndefined();
    expect(await client.apiDelete("/api/documents", { ids: [1, 2] })).toEqual({ removed: 2 });
    expect(sent.map(({ method, contentType, body }) => [method, contentType, body])).toEqual([
      ["PATCH", "application/json", { name: "Ana" }],
      ["DELETE", null, undefined],
      ["DELETE", "application/json", { ids: [1, 2] }],
    ]);
  });
});

describe("the overall time limit", () => {
  const neverAnswered = () => new Promise<Response>(() => {});

  it("ends a request without a signal of its own that the server never answers, at the client's limit", async () => {
    const { client, sent } = testClient(neverAnswered, undefined, 20);
    const failure = await client.apiGet("/api/memory/extract").then(() => null, (error: unknown) => error);
    expect(failure).toBeInstanceOf(DOMException);
    expect((sent[0]!.signal!.reason as DOMException).name).toBe("TimeoutError");
  });

  it("gives every such request the client's limit by default, and leaves one with a signal of its own to it", async () => {
    const { client, sent } = testClient(neverAnswered);
    void client.apiGet("/api/memory/extract").catch(() => undefined);
    const own = new AbortController();
    const ended = client.apiFetch("/api/talk", { method: "POST", signal: own.signal }).catch(() => "ended");
    await vi.waitFor(() => expect(sent).toHaveLength(2));
    expect(sent[0]!.signal).toBeInstanceOf(AbortSignal);
    expect(sent[0]!.signal!.aborted).toBe(false);
    expect(sent[1]!.signal).toBe(own.signal);
    own.abort();
    expect(await ended).toBe("ended");
  });
});
