// Transcribing an utterance signed in or out, across a refused or renewed token, signing out for good.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens, type ApiAnswer } from "../../api";
import { type FakeRequest, reply, testBases, testClient } from "../../test/fakeServer";
import { transcribe } from "./transcribe";
import type { TranscribeRequest } from "./transcribeRequest";

const request: TranscribeRequest = {
  method: "POST",
  headers: { "Content-Type": "audio/webm;codecs=opus" },
  body: new Blob(["opus bytes"]),
};
const signedIn = `${testBases.main}/transcribe`;
const signedOut = `${testBases.main}/transcribe-free`;
const refresh = `${testBases.main}/auth/refresh`;

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

const text = (result: ApiAnswer) => (result.answer as { text?: string }).text;

describe("transcribe", () => {
  it.each<[string, () => void, (request: FakeRequest) => Response, string[], string | undefined, boolean]>([
    ["signed out", () => {}, () => reply({ text: "hello" }), [signedOut], "hello", false],
    ["signed in", () => storeTokens("good", "r"), () => reply({ text: "hi" }), [signedIn], "hi", true],
    [
      "a token the server rejects, with no refresh token",
      () => localStorage.setItem("quvo_token", "stale"),
      (sent) => (sent.url === signedOut ? reply({ text: "free" }) : new Response("no", { status: 401 })),
      [signedIn, signedOut],
      "free",
      false,
    ],
    [
      "a token whose refresh is refused",
      () => storeTokens("stale", "old-refresh"),
      (sent) => (sent.url === signedOut ? reply({ text: "free" }) : new Response("no", { status: 401 })),
      [signedIn, refresh, signedOut],
      "free",
      false,
    ],
    [
      "a token the refresh renews",
      () => storeTokens("stale", "refresh"),
      (sent) =>
        sent.url === refresh
          ? reply({ access_token: "fresh", refresh_token: "r2" })
          : sent.authorization === "Bearer fresh"
            ? reply({ text: "renewed" })
            : new Response("no", { status: 401 }),
      [signedIn, refresh, signedIn],
      "renewed",
      true,
    ],
    [
      "a signed-out endpoint that also refuses",
      () => {},
      () => new Response("no", { status: 401 }),
      [signedOut, signedOut],
      undefined,
      false,
    ],
  ])("%s", async (_case, arrange, answer, urls, heard, staysSignedIn) => {
    arrange();
    const { client, sent } = testClient(answer);
    const result = await transcribe(request, client.apiAnswer);
    expect(sent.map((each) => each.url)).toEqual(urls);
    expect(heard === undefined ? result.status : text(result)).toBe(heard ?? 401);
    expect(localStorage.getItem("quvo_token") !== null).toBe(staysSignedIn);
  });

  it("signs the page out for good, telling the page's hooks", async () => {
    localStorage.setItem("quvo_token", "stale");
    localStorage.setItem("pelno_token", "p");
    const storage = vi.fn();
    window.addEventListener("storage", storage);
    const { client } = testClient((sent) => (sent.url === signedOut ? reply({ text: "" }) : new Response("", { status: 401 })));
    await transcribe(request, client.apiAnswer);
    window.removeEventListener("storage", storage);
    expect(["quvo_token", "quvo_refresh_token", "pelno_token"].map((key) => localStorage.getItem(key))).toEqual([null, null, null]);
    expect(storage).toHaveBeenCalled();
  });

  it("sends the body and its type unchanged, also on the retry", async () => {
    localStorage.setItem("quvo_token", "stale");
    const { client, sent } = testClient((each) => (each.url === signedOut ? reply({}) : new Response("", { status: 401 })));
    await transcribe(request, client.apiAnswer);
    expect(sent.map((each) => [each.method, each.contentType, each.body])).toEqual([
      ["POST", "audio/webm;codecs=opus", request.body],
      ["POST", "audio/webm;codecs=opus", request.body],
    ]);
  });
});
