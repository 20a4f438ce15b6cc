// The cloud recognizer's stand-in: its key check, its error documents and its response shape.
// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { send, signIn, startTestStandin, type TestStandin } from "../test/harness";

let standin: TestStandin;
beforeAll(async () => {
  standin = await startTestStandin({ sttKey: "the-right-key" });
});
afterAll(() => standin.close());

// The body the desktop app sends: 16-bit PCM, 48 kHz, two channels, in base64.
function request(seconds: number, level: number): Record<string, unknown> {
  const pcm = Buffer.alloc(48000 * 2 * seconds * 2);
  for (let i = 0; i < pcm.length / 2; i += 1) pcm.writeInt16LE(Math.round(level * 32767 * Math.sin(i / 7)), i * 2);
  return {
    config: {
      encoding: "LINEAR16",
      sampleRateHertz: 48000,
      audioChannelCount: 2,
      languageCode: "en-US",
      enableAutomaticPunctuation: true,
      model: "latest_long",
    },
    audio: { content: pcm.toString("base64") },
  };
}

const recognize = (query: string, body: unknown) =>
  fetch(`${standin.base}/v1/speech:recognize${query}`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: typeof body === "string" ? body : JSON.stringify(body),
  });

describe("key check", () => {
  it("hands the key out to signed-in users only, and that key is accepted", async () => {
    expect((await send(standin, "GET", "/stt-key")).status).toBe(401);
    const session = await signIn(standin);
    const { key } = (await (await send(standin, "GET", "/stt-key", undefined, session.access_token)).json()) as { key: string };
    expect(key).toBe("the-right-key");
    expect((await recognize(`?key=${encodeURIComponent(key)}`, request(1, 0.3))).status).toBe(200);
  });

  it.each([
    ["no key", "", 403, "PERMISSION_DENIED"],
    ["an empty key", "?key=", 403, "PERMISSION_DENIED"],
    ["a wrong key", "?key=the-wrong-key", 400, "INVALID_ARGUMENT"],
  ])("answers %s as the real service does", async (_, query, code, status) => {
    const response = await recognize(query, request(1, 0.3));
    expect(response.status).toBe(code);
    const body = (await response.json()) as { error: { code: number; status: string; message: string } };
    expect(body.error).toMatchObject({ code, status });
    if (code === 400) expect(body.error.message).toBe("API key not valid. Please pass a valid API key.");
  });
});

describe("recognition", () => {
  it("answers sound with results whose first alternative carries the transcript", async () => {
    const response = await recognize("?key=the-right-key", request(2, 0.3));
    const body = (await response.json()) as { results: { alternatives: { transcript: string }[] }[] };
    expect(body).toMatchObject({
      results: [
        {
          alternatives: [{ transcript: "This is the local stand-in transcript of 2.0 seconds of audio." }],
          resultEndTime: "2s",
          languageCode: "en-us",
        },
      ],
      totalBilledTime: "2s",
    });
  });

  it.each([
    ["silence", request(1, 0)],
    ["no audio at all", { ...request(0, 0), audio: { content: "" } }],
  ])("answers %s without results", async (_, body) => {
    const answer = (await (await recognize("?key=the-right-key", body)).json()) as Record<string, unknown>;
    expect(answer).not.toHaveProperty("results");
    expect(answer).toHaveProperty("requestId");
  });

  it.each([
    ["a body that is not JSON", "{"],
    ["no config", { audio: { content: "" } }],
    ["no audio", { config: { encoding: "LINEAR16" } }],
    ["content that is not base64", { config: {}, audio: { content: "@@@@" } }],
    ["an odd number of bytes", { config: {}, audio: { content: "AAAA" } }],
    ["another encoding", { config: { encoding: "FLAC" }, audio: { content: "" } }],
  ])("refuses %s with the service's own error form", async (_, body) => {
    const response = await recognize("?key=the-right-key", body);
    expect(response.status).toBe(400);
    expect(await response.json()).toMatchObject({ error: { code: 400, status: "INVALID_ARGUMENT" } });
  });
});
