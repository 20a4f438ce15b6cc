// One turn: what its request carries, how it fails, what follows it, and the on-device model.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { deferred, reply } from "../../test/fakeServer";
import { clearCipherKey, localStore, openText } from "../../memory";
import { signInWithKey, signOut } from "../../test/accountSessions";
import {
  closeTalkHarness,
  desktopAnswers,
  silenceTalkLogs,
  talkHarness,
  type TalkHarness,
  type TalkHarnessOptions,
} from "../../test/talkHarness";
import type { ChatLocal } from "./askTurn";
import { shortReply } from "../reply/shortReply";
import type { TalkRequest } from "./talkRequest";
import { alwaysSentMembers } from "../../test/talkRequestParts";

let h: TalkHarness;

beforeEach(silenceTalkLogs);
afterEach(() => closeTalkHarness(h));

const state = () => h.session.getSnapshot().voiceState;

async function typedTurn(text: string, options?: TalkHarnessOptions): Promise<TalkRequest | undefined> {
  h ??= await talkHarness(options);
  h.session.startTextSession();
  await h.session.ask(text);
  return h.talkRequests().at(-1)?.body as TalkRequest | undefined;
}

async function fresh(options?: TalkHarnessOptions): Promise<TalkHarness> {
  h = await talkHarness(options);
  return h;
}

describe("the talk request", () => {
  it.each([
    ["signed out", false, "claude", "/talk-free", []],
    ["signed in with Claude", true, "claude", "/talk", ["provider"]],
    ["signed in with Gemini", true, "gemini", "/talk", ["provider"]],
    ["signed in through OpenRouter", true, "or:x-ai/grok-4.3", "/talk", ["provider", "model"]],
  ])("%s goes to %s with its members in order", async (_case, signedIn, mode, path, leading) => {
    await fresh({ signedIn, mode });
    const request = await typedTurn("hello");
    expect(h.talkRequests().map((sent) => sent.path)).toEqual([path]);
    expect(Object.keys(request!)).toEqual([...leading, ...alwaysSentMembers, "isNativeShell", "userLanguage"]);
  });

  it("carries the desktop's context after a toggle, and the screenshot only for words about the screen", async () => {
    await fresh();
    await h.session.conversation.desktop.gather();
    const planning = await typedTurn("Plan my week");
    expect(planning).toMatchObject({
      activeWindow: "Safari",
      focusedText: desktopAnswers.get_focused_text,
      calendarContext: desktopAnswers.get_calendar_events,
      remindersContext: desktopAnswers.get_reminders,
      emailContext: desktopAnswers.read_email,
      batteryContext: desktopAnswers.get_battery_status,
      focusModeContext: desktopAnswers.get_focus_mode,
      isNativeShell: true,
    });
    expect(planning!.screenImage).toBeUndefined();
    expect((await typedTurn("What is on my screen?"))!.screenImage).toBe(desktopAnswers.capture_screen);
    expect(h.commands("get_calendar_events")).toEqual([{ days: 7 }]);
    expect(h.commands("read_email")).toEqual([{ count: 10 }]);
  });

  it("leaves out, and forgets, every source whose switch is off at the time of the request", async () => {
    await fresh();
    await h.session.conversation.desktop.gather();
    await h.session.clipboard("copied");
    for (const kind of ["calendar", "reminders", "email", "clipboard", "screen"] as const) {
      await localStore.setDataAccess(kind, false);
    }
    const switchedOff = await typedTurn("What is on my screen?");
    for (const member of ["calendarContext", "remindersContext", "emailContext", "clipboardText", "screenImage"]) {
      expect(switchedOff).not.toHaveProperty(member);
    }
    expect(switchedOff).toMatchObject({ activeWindow: "Safari", batteryContext: desktopAnswers.get_battery_status });

    for (const kind of ["calendar", "reminders", "email", "clipboard", "screen"] as const) {
      await localStore.setDataAccess(kind, true);
    }
    const switchedOn = await typedTurn("What is on my screen?");
    expect(switchedOn).not.toHaveProperty("calendarContext");
    expect(switchedOn).not.toHaveProperty("screenImage");
    expect(switchedOn).not.toHaveProperty("clipboardText");
  });

  it("asks the shell for no switched-off source when the context is gathered", async () => {
    await fresh();
    for (const kind of ["calendar", "reminders", "email", "screen"] as const) await localStore.setDataAccess(kind, false);
    await h.session.conversation.desktop.gather();
    for (const command of ["capture_screen", "get_calendar_events", "get_reminders", "read_email"]) {
      expect(h.commands(command)).toEqual([]);
    }
  });

  it("gives the context an empty value for each failing source", async () => {
    await fresh();
    for (const command of Object.keys(desktopAnswers)) {
      h.bridge.handle(command, () => {
        throw new Error("not available");
      });
    }
    await h.session.conversation.desktop.gather();
    const request = await typedTurn("hello there");
    expect(request).toMatchObject({ calendarContext: "[]", remindersContext: "[]", emailContext: "[]" });
    for (const member of ["activeWindow", "focusedText", "batteryContext", "focusModeContext", "screenImage"]) {
      expect(request).not.toHaveProperty(member);
    }
  });

  it("after mount carries the stored turns as history and as the recent-conversations block", async () => {
    await fresh();
    for (const [asked, answered] of [
      ["one", "first reply"],
      ["two", "second reply"],
      ["three", "third reply"],
    ]) {
      await localStore.saveTurn("earlier-tab", asked!, answered!);
    }
    await h.session.load();
    expect(h.session.getSnapshot().reply).toBe("third reply");
    const request = await typedTurn("four");
    expect(request!.messages).toHaveLength(7);
    expect(request!.messages.slice(0, 2)).toEqual([
      { role: "user", content: "one" },
      { role: "assistant", content: "first reply" },
    ]);
    expect(request!.memoryContext).toBe(
      "[Recent conversations:\n  User: one\n  Quvo: first reply\n  User: two\n  Quvo: second reply\n  User: three\n  Quvo: third reply\n]",
    );
  });

  it("sends the attachment and the file once, with the next message only", async () => {
    await fresh();
    h.session.attach({ base64: "AAAA", mimeType: "image/jpeg", label: "Photo" });
    h.session.attachFile({ name: "notes.md", content: "x".repeat(10) });
    expect(h.session.getSnapshot()).toMatchObject({ attachmentLabel: "Photo", fileName: "notes.md" });
    const first = await typedTurn("Look at this");
    expect(first).toMatchObject({ attachment: { base64: "AAAA", mimeType: "image/jpeg" }, fileContext: `[File: notes.md]\n${"x".repeat(10)}` });
    const second = await typedTurn("And now?");
    expect(second).not.toHaveProperty("attachment");
    expect(second).not.toHaveProperty("fileContext");
  });

  it("sends nothing for a text of spaces and goes back to listening", async () => {
    await fresh();
    await h.session.ask("   ");
    expect(h.talkRequests()).toEqual([]);
    expect(state()).toBe("listening");
  });
});

describe("a failed turn", () => {
  it.each([
    ["an answer that is not OK", () => reply({ error: "overloaded" }, 500), "somethingWrong"],
    ["a network failure", () => Promise.reject(new TypeError("Failed to fetch")), "noConnection"],
  ])("after %s shows the banner, leaves the history and idles", async (_case, answer, key) => {
    await fresh({ answer: (request) => (request.path === "/talk-free" ? answer() : undefined) });
    h.session.startTextSession();
    await h.session.ask("hello");
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", error: { key } });
    expect(h.session.conversation.history).toEqual([]);
    expect(h.session.conversation.lastAsked).toBe("hello");
    expect(h.storedTurns()).toEqual([]);
  });

  it("gives up when the answer's headers do not come within 30 s, and says it took too long", async () => {
    await fresh({ answer: (request) => (request.path === "/talk-free" ? new Promise(() => {}) : undefined) });
    h.session.startTextSession();
    const turn = h.session.ask("hello");
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    await h.clock.advance(29_000);
    expect(state()).toBe("thinking");
    await h.clock.advance(1_000);
    await turn;
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", error: { key: "tookTooLong" } });
    expect(h.session.conversation.history).toEqual([]);
  });

  it("signs out on a token the server refuses and answers the turn from the signed-out endpoint", async () => {
    await fresh({
      signedIn: true,
      answer: (request) => (request.path === "/talk" ? new Response("no", { status: 401 }) : undefined),
    });
    const request = await typedTurn("hello");
    expect(h.talkRequests().map((sent) => sent.path)).toEqual(["/talk", "/talk-free"]);
    expect(request).toEqual(h.talkRequests()[0]!.body);
    expect(localStorage.getItem("quvo_token")).toBeNull();
    expect(h.storedTurns()).toHaveLength(1);
    expect(h.session.getSnapshot().reply).toContain("You are signed out");
  });

  it("keeps a turn whose session the server ended midway for its account, sealed, and from the next", async () => {
    await fresh({
      signedIn: true,
      // The server refuses the talk call and its renewal; the layout forgets the key as the session ends.
      answer: (request) => {
        if (request.path !== "/talk" && request.path !== "/auth/refresh") return undefined;
        clearCipherKey();
        return new Response("no", { status: 401 });
      },
    });
    await typedTurn("my diagnosis is X");
    const answered = h.session.getSnapshot().reply;
    expect(answered).toContain("You are signed out");
    await vi.waitFor(() => expect(h.storedEmbeddings()).toHaveLength(1));

    const onDisk = JSON.stringify([h.storedTurns(), h.storedEmbeddings()]);
    expect(onDisk).not.toContain("diagnosis");
    expect(onDisk).not.toContain("signed out");
    expect(h.storedTurns()[0]!.id.startsWith("talk-tests\u001f")).toBe(true);
    expect(await localStore.listTurns()).toEqual([]);
    await signInWithKey("someone-else");
    expect(await localStore.recentTurns()).toEqual([]);
    expect(await localStore.allEmbeddings()).toEqual([]);

    signOut();
    await signInWithKey("talk-tests");
    expect((await localStore.recentTurns()).map((turn) => [turn.userMessage, turn.assistantMessage])).toEqual([
      ["my diagnosis is X", answered],
    ]);
  });
});

/** A reply's body the test writes into as the server would, block by block, and never ends by itself;
 * what is written after the page let it go is lost, as on a closed connection. */
function openStream() {
  let controller!: ReadableStreamDefaultController<Uint8Array>;
  let isLetGo = false;
  const body = new ReadableStream<Uint8Array>({ start: (c) => void (controller = c), cancel: () => void (isLetGo = true) });
  return { body, push: (text: string) => (isLetGo ? undefined : controller.enqueue(new TextEncoder().encode(text))) };
}

const textEvent = (text: string) => `data: ${JSON.stringify({ text })}\n\n`;

describe("a reply that does not come, or does not end", () => {
  it("reads keep-alives alone as no reply: never speaking, and too long 30 s after the headers", async () => {
    const stream = openStream();
    await fresh({ answer: (request) => (request.path === "/talk-free" ? new Response(stream.body) : undefined) });
    h.session.startTextSession();
    const turn = h.session.ask("hello");
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    for (let second = 0; second < 30; second += 5) {
      stream.push(": keepalive\n\n");
      await h.clock.advance(5_000);
      if (second < 25) expect(state()).toBe("thinking");
    }
    await turn;
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", error: { key: "tookTooLong" } });
    expect(h.session.conversation.history).toEqual([]);
    expect(h.session.conversation.lastAsked).toBe("hello");
  });

  it("speaks from the first words, and says a stream that stops after them took too long", async () => {
    const stream = openStream();
    await fresh({ answer: (request) => (request.path === "/talk-free" ? new Response(stream.body) : undefined) });
    h.session.startTextSession();
    const turn = h.session.ask("hello");
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    stream.push(": keepalive\n\n");
    await h.clock.advance(1_000);
    expect(state()).toBe("thinking");
    stream.push(textEvent("Well, "));
    await vi.waitFor(() => expect(state()).toBe("speaking"));
    await h.clock.advance(30_000);
    await turn;
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", error: { key: "tookTooLong" } });
  });

  it.each([
    ["its length, however fast it comes", 0],
    ["its duration, however slowly it comes", 20_000],
  ])("cuts an endless reply at %s, keeps and stores the text so far, and says so", async (_case, everyMs) => {
    const piece = "and then some more words ".repeat(40);
    // Pulled as fast as the page reads when no pace is set: an endless stream of 1 KB events.
    const body = new ReadableStream<Uint8Array>({
      pull: (c) => (everyMs === 0 ? c.enqueue(new TextEncoder().encode(textEvent(piece))) : undefined),
    });
    let push: ((text: string) => void) | null = null;
    const paced = everyMs === 0 ? null : openStream();
    if (paced) push = paced.push;
    await fresh({ answer: (request) => (request.path === "/talk-free" ? new Response(paced?.body ?? body) : undefined) });
    h.session.startTextSession();
    const turn = h.session.ask("tell me everything");
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    for (let waited = 0; push !== null && waited <= 300_000; waited += everyMs) {
      push(textEvent(piece));
      await h.clock.advance(everyMs);
    }
    await turn;
    const { reply, error, voiceState } = h.session.getSnapshot();
    expect({ error, voiceState }).toEqual({ error: { key: "replyCut" }, voiceState: "idle" });
    expect(reply.length).toBeGreaterThan(everyMs === 0 ? 150_000 : 10_000);
    expect(reply.length).toBeLessThanOrEqual(200_000);
    expect(reply.startsWith("and then some more words")).toBe(true);
    const [stored] = h.storedTurns();
    expect(await openText(stored!.assistant_message)).toBe(reply);
    expect(h.session.conversation.history.at(-1)).toEqual({ role: "assistant", content: reply });
  });
});

describe("after a turn", () => {
  it("stores the turn sealed, tells the shell before the voice is waited for, and idles once it has finished", async () => {
    const voice = deferred<null>();
    await fresh({ signedIn: true });
    h.bridge.handle("speak_text", () => voice.promise);
    h.session.startTextSession();
    const turn = h.session.ask("Hello, what can you do?");
    await vi.waitFor(() => expect(h.emitted("quvo://response")).toHaveLength(1));
    expect(state()).toBe("speaking");

    const [stored] = h.storedTurns();
    expect(stored!.user_message).toMatch(/^enc2:/);
    expect(await openText(stored!.assistant_message)).toBe(h.session.getSnapshot().reply);
    const shown = h.session.getSnapshot().reply;
    expect(shown).toContain("Hello from the local Quvo stand-in server.");
    expect(h.emitted("quvo://response")).toEqual([shortReply(shown)]);
    expect(shortReply(shown)).toHaveLength(120);

    const order = h.bridge.calls.map((call) =>
      call.cmd === "plugin:event|emit" ? `${String(call.args.event)} ${String(call.args.payload).slice(0, 8)}` : call.cmd,
    );
    const storedAt = h.bridge.calls.findIndex((call) => String(call.args.query).startsWith("INSERT INTO conversations"));
    expect(storedAt).toBeLessThan(order.findIndex((entry) => entry.startsWith("quvo://response")));

    voice.resolve(null);
    await turn;
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", transcript: "" });
    expect(h.session.conversation.history.at(-1)).toEqual({ role: "assistant", content: shown });
    await vi.waitFor(() => expect(h.server.requests()).toContain("POST /memory/extract"));
    expect(await localStore.getMeta("reflection_count")).toBe("1");
    const [listed] = await localStore.listTurns();
    await vi.waitFor(async () => expect((await localStore.allEmbeddings()).map((e) => e.id)).toEqual([listed!.id]));
  });

  it("stores a reply of only tags as empty and tells the shell nothing", async () => {
    await fresh({
      answer: (request) =>
        request.path === "/talk-free"
          ? new Response('data: {"text":"[emotion:calm][shape:star]"}\n\ndata: [DONE]\n\n')
          : undefined,
    });
    await typedTurn("hi");
    expect(h.storedTurns().map((turn) => turn.assistant_message)).toEqual([""]);
    expect(h.emitted("quvo://response")).toEqual([]);
    expect(state()).toBe("idle");
  });

  it("opens the document panel as soon as the reply ends, and links it once the server has saved it", async () => {
    const saved = deferred<Response>();
    await fresh({ signedIn: true, answer: (request) => (request.path === "/documents" ? saved.promise : undefined) });
    await typedTurn("Please write a memo about the launch");
    expect(h.session.getSnapshot().document).toMatchObject({ isOpen: true, title: "Stand-in document", type: "memo", savedId: null });
    const posted = h.server.received.find((request) => request.path === "/documents");
    expect(posted!.body).toMatchObject({ title: "Stand-in document", doc_type: "memo" });
    expect((posted!.body as { content: string }).content).toMatch(/^# Stand-in document/);
    saved.resolve(reply({ id: "doc-7" }));
    await vi.waitFor(() => expect(h.session.getSnapshot().document?.savedId).toBe("doc-7"));
    expect(h.session.conversation.documentTitles[0]).toEqual({ id: "doc-7", title: "Stand-in document", type: "memo" });
  });

  it("saves the document only once the shell has taken the reply, and ends the turn after it", async () => {
    const taken = deferred<null>();
    await fresh({ signedIn: true });
    h.bridge.handle("plugin:event|emit", (args) => (args.event === "quvo://response" ? taken.promise : null));
    h.session.startTextSession();
    const turn = h.session.ask("Please write a memo about the launch");
    await vi.waitFor(() => expect(h.emitted("quvo://response")).toHaveLength(1));
    expect(h.session.getSnapshot().document?.isOpen).toBeFalsy();
    expect(h.server.received.some((request) => request.path === "/documents")).toBe(false);
    expect(state()).toBe("speaking");

    taken.resolve(null);
    await turn;
    expect(h.session.getSnapshot().document?.isOpen).toBe(true);
    expect(h.server.received.some((request) => request.path === "/documents")).toBe(true);
    expect(state()).toBe("idle");
  });
});

describe("the on-device model", () => {
  const modelId = "Llama-3.2-1B-Instruct-q4f16_1-MLC";

  it("answers a local mode's turn with no request to the server, and drops the attachment", async () => {
    const seen: Parameters<ChatLocal>[] = [];
    const chatLocal: ChatLocal = async function* (...args) {
      seen.push(args);
      yield "Hello ";
      yield "[shape:star]from the device.";
    };
    await fresh({ mode: `local:${modelId}`, deps: { chatLocal } });
    h.session.attach({ base64: "AAAA", mimeType: "image/jpeg", label: "Photo" });
    await typedTurn("hi there");
    expect(h.talkRequests()).toEqual([]);
    expect(seen).toHaveLength(1);
    const [id, messages, { system }] = seen[0]!;
    expect(id).toBe(modelId);
    expect(messages).toEqual([{ role: "user", content: "hi there" }]);
    expect(Object.keys(system)).toEqual(["profile", "memoryContext", "semanticContext", "patternContext", "language"]);
    expect(h.session.getSnapshot().reply).toBe("Hello from the device.");
    expect(h.storedTurns()).toHaveLength(1);
    expect(h.session.conversation.attachment).toBeNull();
  });

  it("cuts an on-device reply that goes on past the bound of a reply, and lets the model go", async () => {
    let isLetGo = false;
    const chatLocal: ChatLocal = async function* () {
      try {
        for (;;) yield "and then some more words ".repeat(40);
      } finally {
        isLetGo = true;
      }
    };
    await fresh({ mode: `local:${modelId}`, deps: { chatLocal } });
    await typedTurn("tell me everything");
    const { reply, error, voiceState } = h.session.getSnapshot();
    expect({ error, voiceState }).toEqual({ error: { key: "replyCut" }, voiceState: "idle" });
    expect(reply.length).toBeGreaterThan(150_000);
    expect(reply.length).toBeLessThanOrEqual(200_000);
    expect(isLetGo).toBe(true);
    expect(h.talkRequests()).toEqual([]);
  });

  it("fails the turn where this build has no on-device model", async () => {
    await fresh({ mode: `local:${modelId}` });
    await typedTurn("hi");
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", error: { key: "somethingWrong" } });
  });
});
