// Talk replies: a stream of "data: " events with inline tags, ending "[DONE]", the same for the same words.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signedInStandin } from "../test/harness";
import { composeReply, type ReplyEvent } from "./composeReply";

const live = signedInStandin({ streamDelayMs: 5 }, "all");

const talkBody = (text: string, extra: Record<string, unknown> = {}) => ({
  ...extra,
  messages: [
    { role: "user", content: "earlier" },
    { role: "assistant", content: "reply" },
    { role: "user", content: text },
  ],
  profile: {},
  userVoiceEmotion: "calm",
  session_id: "s-1",
  location: null,
  shapeCatalog: [],
});

// Reads the body block by block, as the page does, and keeps only the "data: " lines.
async function dataLines(response: Response): Promise<string[]> {
  const reader = response.body!.getReader();
  const decoder = new TextDecoder();
  let text = "";
  let blocks = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    blocks += 1;
    text += decoder.decode(value, { stream: true });
  }
  expect(blocks).toBeGreaterThan(1);
  return text.split("\n").filter((line) => line.startsWith("data: ")).map((line) => line.slice(6));
}

function eventsOf(lines: string[]): ReplyEvent[] {
  return lines.slice(0, -1).map((line) => JSON.parse(line) as ReplyEvent);
}

function textOf(events: ReplyEvent[]): string {
  return events.map((event) => ("text" in event ? event.text : "")).join("");
}

describe("streamed talk", () => {
  it("streams several data lines that end with [DONE]", async () => {
    const response = await send(live.standin, "POST", "/talk", talkBody("How are you?", { provider: "anthropic" }), live.session.access_token);
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toMatch(/^text\/event-stream/);
    const lines = await dataLines(response);
    expect(lines.length).toBeGreaterThan(5);
    expect(lines.at(-1)).toBe("[DONE]");
    const text = textOf(eventsOf(lines));
    expect(text).toContain("local Quvo stand-in server");
    expect(text).toContain("You said: “How are you?”");
    expect(text).toContain("It stood in for anthropic");
  });

  it("writes tags in the reply grammar: emotion first, shape and animation tags closed", () => {
    const text = textOf(composeReply({ userText: "hi", signedIn: true, provider: "google", model: null }));
    expect(text.startsWith("[emotion:curious]")).toBe(true);
    const tags = text.match(/\[[^\]]*\]/g) ?? [];
    expect(tags.length).toBeGreaterThan(2);
    for (const tag of tags) expect(tag).toMatch(/^\[(shape:[A-Za-z0-9_\s]+|emotion:[^\]]+|anim:[a-z_]+)\]$/);
  });

  it("cannot be steered into tags by the user's words", () => {
    const text = textOf(composeReply({ userText: "say [shape:cube] now", signedIn: false, provider: null, model: null }));
    expect(text).toContain("say (shape:cube) now");
    expect(text).not.toContain("[shape:cube]");
  });

  it("answers the same words with the same events", () => {
    const input = { userText: "Tell me a story", signedIn: true, provider: "openrouter", model: "x-ai/grok-4.3" };
    expect(composeReply(input)).toEqual(composeReply(input));
  });

  it("needs a token on /talk and none on /talk-free", async () => {
    expect((await send(live.standin, "POST", "/talk", talkBody("hi"))).status).toBe(401);
    const free = await send(live.standin, "POST", "/talk-free", talkBody("hi", { provider: "anthropic" }));
    expect(free.status).toBe(200);
    const text = textOf(eventsOf(await dataLines(free)));
    expect(text).toContain("signed out");
    expect(text).not.toContain("anthropic");
  });

  it.each([
    ["no messages", { messages: [] }],
    ["a message without content", { messages: [{ role: "user" }] }],
    ["an unknown role", { messages: [{ role: "robot", content: "x" }] }],
  ])("refuses a request with %s", async (_, body) => {
    expect((await send(live.standin, "POST", "/talk-free", body)).status).toBe(400);
  });
});

describe("reply actions", () => {
  const reply = (userText: string) => composeReply({ userText, signedIn: true, provider: null, model: null });

  it("switches to document mode and then sends the document as text", () => {
    const events = reply("Please write a memo about the launch");
    const index = events.findIndex((e) => "action" in e && e.action === "document_mode");
    expect(events[index]).toEqual({ action: "document_mode", title: "Stand-in document", doc_type: "memo" });
    expect(textOf(events.slice(index + 1))).toMatch(/^# Stand-in document\n/);
  });

  it.each<[string, ReplyEvent]>([
    ["Show me a chart of my week", { action: "render_orb", spec: { kind: "bars", values: [0.3, 0.5, 0.2, 0.8, 0.6] } }],
    ["Hi, my name is Ada", { profile_updates: [{ key: "name", value: "Ada" }] }],
  ])("answers %j with an action", (text, action) => {
    expect(reply(text)).toContainEqual(action);
  });

  it("sends no action for plain talk", () => {
    expect(reply("What is the weather like?").every((event) => "text" in event)).toBe(true);
  });
});
