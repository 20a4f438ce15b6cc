// A piece of speech's audio, signed in or out: nothing on any failure, a time limit, the turn's signal.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens } from "../../api";
import { testBases, testClient } from "../../test/fakeServer";
import { fetchSpeech } from "./fetchSpeech";

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});
afterEach(() => {
  vi.useRealTimers();
});

const audio = () => new Response(new Uint8Array([1, 2, 3]), { headers: { "Content-Type": "audio/mpeg" } });

describe("fetchSpeech", () => {
  it.each([
    ["signed out", false, `${testBases.main}/tts-free`],
    ["signed in", true, `${testBases.main}/tts`],
  ])("%s asks %s for the piece in the page's language", async (_case, isSignedIn, url) => {
    if (isSignedIn) storeTokens("access", "refresh");
    const { client, sent } = testClient(audio);
    const bytes = await fetchSpeech("Hello there.", "de-AT", { apiFetch: client.apiFetch });
    expect(Array.from(new Uint8Array(bytes ?? new ArrayBuffer(0)))).toEqual([1, 2, 3]);
    expect(sent).toMatchObject([
      {
        url,
        method: "POST",
        authorization: isSignedIn ? "Bearer access" : null,
        contentType: "application/json",
        body: { text: "Hello there.", languageTag: "de-AT" },
      },
    ]);
  });

  it.each([
    ["a refused request, without a signed-out retry", () => new Response("no", { status: 401 })],
    ["a server error", () => new Response("boom", { status: 500 })],
    ["an empty answer", () => new Response(new Uint8Array(0))],
    ["a network failure", () => Promise.reject(new TypeError("Failed to fetch"))],
  ])("gives nothing for %s", async (_case, answer) => {
    const { client, sent } = testClient(answer);
    expect(await fetchSpeech("Hi", "en-US", { apiFetch: client.apiFetch })).toBeNull();
    expect(sent.filter((request) => request.url.includes("/tts"))).toHaveLength(1);
  });

  it("gives up on a server that does not answer within the limit", async () => {
    vi.useFakeTimers();
    let signal: AbortSignal | undefined;
    const apiFetch = (_path: string, init?: RequestInit) => {
      signal = init?.signal ?? undefined;
      return new Promise<Response>((_resolve, reject) => {
        signal?.addEventListener("abort", () => reject(signal?.reason));
      });
    };
    const fetching = fetchSpeech("Hi", "en-US", { apiFetch });
    await vi.advanceTimersByTimeAsync(19_999);
    expect(signal?.aborted).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(await fetching).toBeNull();
    expect(signal?.aborted).toBe(true);
  });

  it("passes the turn's signal to the request", async () => {
    const turn = new AbortController();
    let signal: AbortSignal | undefined;
    const apiFetch = (_path: string, init?: RequestInit) => {
      signal = init?.signal ?? undefined;
      return new Promise<Response>((_resolve, reject) => {
        signal?.addEventListener("abort", () => reject(new DOMException("aborted", "AbortError")));
      });
    };
    const fetching = fetchSpeech("Hi", "en-US", { apiFetch, signal: turn.signal });
    turn.abort();
    expect(await fetching).toBeNull();
    expect(signal?.aborted).toBe(true);
  });
});
