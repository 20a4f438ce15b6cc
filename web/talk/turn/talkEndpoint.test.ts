// A turn's route and inference mode, and sending it: the signed-out fallback and the 30 s header limit.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens } from "../../api";
import { reply, testBases, testClient } from "../../test/fakeServer";
import { manualClock } from "../../test/manualClock";
import { sendTalkRequest } from "./talkEndpoint";
import { requestParts } from "../../test/talkRequestParts";
import { buildTalkRequest } from "./talkRequest";
import { effectiveMode, talkRoute } from "../inference";

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

describe("the route of a turn", () => {
  it.each([
    ["claude", true, { endpoint: "/api/talk", provider: "anthropic" }],
    ["gemini", true, { endpoint: "/api/talk", provider: "google" }],
    ["or:x-ai/grok-4.3", true, { endpoint: "/api/talk", provider: "openrouter", model: "x-ai/grok-4.3" }],
    ["or:x-ai/grok-4.3", false, { endpoint: "/api/talk-free" }],
    ["claude", false, { endpoint: "/api/talk-free" }],
  ])("mode %s, signed in %s", (mode, isSignedIn, route) => {
    expect(talkRoute(effectiveMode(mode, isSignedIn), isSignedIn)).toEqual(route);
  });
});

describe("the effective inference mode", () => {
  it.each([
    ["or:x-ai/grok-4.3", false, "gemini"],
    ["or:x-ai/grok-4.3", true, "or:x-ai/grok-4.3"],
    ["local:Llama-3.2-1B-Instruct-q4f16_1-MLC", false, "local:Llama-3.2-1B-Instruct-q4f16_1-MLC"],
    ["local:Llama-3.2-1B-Instruct-q4f16_1-MLC", true, "local:Llama-3.2-1B-Instruct-q4f16_1-MLC"],
    ["mystery", true, "claude"],
    [null, true, "claude"],
    ["claude", false, "gemini"],
  ])("stored %j, signed in %s: %s", (stored, isSignedIn, mode) => {
    expect(effectiveMode(stored, isSignedIn)).toBe(mode);
  });
});

const request = buildTalkRequest(requestParts({ provider: "anthropic", history: [{ role: "user", content: "hello" }] }));

describe("sending a talk request", () => {
  it("falls back to the signed-out endpoint with the same body when the token is refused, and signs out", async () => {
    storeTokens("rejected", "refresh");
    const { client, sent } = testClient((to) =>
      to.url.endsWith("/talk-free") ? new Response("data: [DONE]\n") : new Response("no", { status: 401 }),
    );
    const answer = await sendTalkRequest(request, talkRoute("claude", true), {
      abort: new AbortController(),
      apiFetch: client.apiFetch,
    });
    expect(answer).toMatchObject({ kind: "answered", endpoint: "/api/talk-free" });
    expect(sent.map((to) => to.url)).toEqual([
      `${testBases.main}/talk`,
      `${testBases.main}/auth/refresh`,
      `${testBases.main}/talk-free`,
    ]);
    expect(sent[2]!.body).toEqual(sent[0]!.body);
    expect(sent[2]!.body).toMatchObject({ provider: "anthropic" });
    expect(sent[2]!.authorization).toBeNull();
    expect(localStorage.getItem("quvo_token")).toBeNull();
    expect(localStorage.getItem("quvo_refresh_token")).toBeNull();
  });

  it("keeps a signed-out endpoint's 401 as the answer", async () => {
    const { client, sent } = testClient(() => new Response("no", { status: 401 }));
    const answer = await sendTalkRequest(request, talkRoute("claude", false), {
      abort: new AbortController(),
      apiFetch: client.apiFetch,
    });
    expect(answer.kind === "answered" && answer.response.status).toBe(401);
    expect(sent).toHaveLength(1);
  });

  it("gives up on an answer whose headers have not come in 30 s, as the stream's watchdog does", async () => {
    const clock = manualClock();
    const abort = new AbortController();
    const hanging = (_url: string, init?: RequestInit) =>
      new Promise<Response>((_resolve, reject) =>
        init?.signal?.addEventListener("abort", () => reject(new DOMException("aborted", "AbortError"))),
      );
    const sending = sendTalkRequest(request, talkRoute("claude", false), { abort, apiFetch: hanging, timers: clock });
    await clock.advance(29_999);
    expect(abort.signal.aborted).toBe(false);
    await clock.advance(1);
    expect(await sending).toEqual({ kind: "stalled", endpoint: "/api/talk-free" });
    expect(clock.pending()).toBe(0);
  });

  it.each([
    ["an abort from outside is an interrupt", true, { kind: "interrupted" }],
    ["a network failure is a failure", false, { kind: "failed", error: new TypeError("Failed to fetch") }],
  ])("%s", async (_case, aborts, outcome) => {
    const abort = new AbortController();
    const failing = async () => {
      if (aborts) abort.abort();
      throw aborts ? new DOMException("aborted", "AbortError") : new TypeError("Failed to fetch");
    };
    expect(await sendTalkRequest(request, talkRoute("claude", false), { abort, apiFetch: failing })).toEqual(outcome);
  });

  it("answers the response once it has come", async () => {
    const { client } = testClient(() => reply({}));
    const clock = manualClock();
    const answer = await sendTalkRequest(request, talkRoute("claude", false), {
      abort: new AbortController(),
      apiFetch: client.apiFetch,
      timers: clock,
    });
    expect(answer.kind).toBe("answered");
    expect(clock.pending()).toBe(0);
  });
});
