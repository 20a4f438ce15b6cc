// Reading a reply's stream whatever its blocks, to its end marker, under a watchdog, through interrupts.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { readReplyStream, type StreamOutcome } from "./readReplyStream";
import type { ReplyEvent } from "./replyEvent";
import { ReplyLines } from "./replyLines";
import { turnFailureMessage } from "../turn/streamFailure";

const encode = (text: string) => new TextEncoder().encode(text);

// Blocks as the network hands them over; a stream kept open never ends by itself.
function streamOf(blocks: Uint8Array[], { keepOpen = false } = {}) {
  let cancelled = false;
  const body = new ReadableStream<Uint8Array>({
    start(controller) {
      for (const block of blocks) controller.enqueue(block);
      if (!keepOpen) controller.close();
    },
    cancel() {
      cancelled = true;
    },
  });
  return { body, wasCancelled: () => cancelled };
}

async function read(body: ReadableStream<Uint8Array> | null, abort = new AbortController()) {
  const events: ReplyEvent[] = [];
  const outcome = await readReplyStream({ body, endpoint: "/api/talk", abort, onEvent: (event) => void events.push(event) });
  return { events, outcome, abort };
}

const fixture = [
  'data: {"text":"Grüße 🚀 "}',
  "",
  ": a comment line",
  'data:{"text":"no space, so ignored"}',
  'data: {"text":"“quoted” [shape:rocket]"}',
  "data: not json",
  'data: {"action":"open_url","url":"https://example.org"}',
  'event: message',
  'data: {"text":"last","error":"overloaded"}',
  "data: [DONE]",
  'data: {"text":"after the end"}',
  "",
].join("\n");
const fixtureBytes = encode(fixture);

beforeEach(() => {
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

describe("reading the reply's lines", () => {
  const texts = (events: ReplyEvent[]) => events.map((event) => event.text ?? event.action);
  const expected = ["Grüße 🚀 ", "“quoted” [shape:rocket]", "open_url", "last"];

  it("reads the fixture in one block", async () => {
    const { events, outcome } = await read(streamOf([fixtureBytes]).body);
    expect(texts(events)).toEqual(expected);
    expect(events[3]?.error).toBe("overloaded");
    expect(outcome).toEqual({ kind: "ended" });
  });

  it.each(Array.from({ length: fixtureBytes.length - 1 }, (_, index) => index + 1))(
    "reads the same split at byte %i",
    async (at) => {
      const { events, outcome } = await read(streamOf([fixtureBytes.slice(0, at), fixtureBytes.slice(at)]).body);
      expect(texts(events)).toEqual(expected);
      expect(outcome).toEqual({ kind: "ended" });
    },
  );

  it("reads the same one byte at a time", async () => {
    const blocks = Array.from(fixtureBytes, (byte) => Uint8Array.of(byte));
    expect(texts((await read(streamOf(blocks).body)).events)).toEqual(expected);
  });

  it.each([
    ["an end marker without a line break", 'data: {"text":"a"}\ndata: {"text":"b"}\ndata: [DONE]', ["a", "b"]],
    ["an end marker without the space, then the real one", 'data: {"text":"a"}\ndata:[DONE]\ndata: {"text":"b"}\ndata: [DONE]\n', ["a", "b"]],
    ["a line that only starts like data", 'database: {"text":"x"}\n data: {"text":"y"}\ndata: [DONE]\n', []],
    ["JSON that is not an object", 'data: "text"\ndata: [1]\ndata: null\ndata: {"text":"ok"}\ndata: [DONE]\n', ["ok"]],
    ["members of the wrong type", 'data: {"text":5,"action":"open_url","url":7}\ndata: [DONE]\n', [undefined]],
  ])("%s", async (_case, stream, seen) => {
    const { events, outcome } = await read(streamOf([encode(stream)]).body);
    expect(events.map((event) => event.text)).toEqual(seen);
    expect(outcome).toEqual({ kind: "ended" });
  });

  it("keeps a character whose bytes are split between blocks whole", () => {
    const lines = new ReplyLines();
    const bytes = encode('data: {"text":"🚀"}\n');
    const at = bytes.indexOf(0xf0) + 2;
    expect(lines.push(bytes.slice(0, at))).toEqual([]);
    expect(lines.push(bytes.slice(at))).toEqual(['{"text":"🚀"}']);
  });
});

describe("the end of a reply", () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it("ends at the end marker and lets go of a connection the server keeps open", async () => {
    vi.useFakeTimers();
    const stream = streamOf([encode('data: {"text":"hi"}\ndata: [DONE]\n')], { keepOpen: true });
    const { events, outcome, abort } = await read(stream.body);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(outcome).toEqual({ kind: "ended" });
    expect(events.map((event) => event.text)).toEqual(["hi"]);
    expect(abort.signal.aborted).toBe(false);
    expect(stream.wasCancelled()).toBe(true);
  });

  it("fires the watchdog on a stream that stalls, and says so", async () => {
    vi.useFakeTimers();
    const abort = new AbortController();
    const reading = read(streamOf([encode('data: {"text":"hi"}\n')], { keepOpen: true }).body, abort);
    await vi.advanceTimersByTimeAsync(29_999);
    expect(abort.signal.aborted).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    const { outcome, events } = await reading;
    expect(outcome).toEqual({ kind: "stalled" });
    expect(events).toHaveLength(1);
    expect(abort.signal.aborted).toBe(true);
  });

  it("restarts the watchdog with every block", async () => {
    vi.useFakeTimers();
    let push!: (text: string | null) => void;
    const body = new ReadableStream<Uint8Array>({
      start(controller) {
        push = (text) => (text === null ? controller.close() : controller.enqueue(encode(text)));
      },
    });
    const reading = read(body);
    for (const text of ['data: {"text":"a"}\n', 'data: {"text":"b"}\n', 'data: {"text":"c"}\n']) {
      await vi.advanceTimersByTimeAsync(25_000);
      push(text);
    }
    await vi.advanceTimersByTimeAsync(25_000);
    push("data: [DONE]\n");
    const { outcome, events } = await reading;
    expect(outcome).toEqual({ kind: "ended" });
    expect(events.map((event) => event.text)).toEqual(["a", "b", "c"]);
  });

  it.each([
    ["keep-alive comments", ": keepalive\n\n"],
    ["lines that do not parse", "data: {\"text\":\n"],
    ["lines that carry no event", 'event: ping\ndata:{"text":"no space"}\n'],
    ["a line that never ends", 'data: {"text":"a'],
  ])("fires the watchdog 30 s after the last event while the server sends only %s", async (_case, filler) => {
    vi.useFakeTimers();
    let push!: (text: string) => void;
    const body = new ReadableStream<Uint8Array>({
      start(controller) {
        push = (text) => controller.enqueue(encode(text));
      },
    });
    const abort = new AbortController();
    const reading = read(body, abort);
    push('data: {"text":"hi"}\n');
    for (let second = 5; second < 30; second += 5) {
      await vi.advanceTimersByTimeAsync(5_000);
      push(filler);
    }
    await vi.advanceTimersByTimeAsync(4_999);
    expect(abort.signal.aborted).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    const { outcome, events } = await reading;
    expect(outcome).toEqual({ kind: "stalled" });
    expect(events.map((event) => event.text)).toEqual(["hi"]);
  });

  it.each([
    ["its length", { maxLength: 30 }, 0, ["abc", "def"]],
    ["its duration", { maxDurationMs: 60_000 }, 20_000, ["abc", "def", "abc"]],
  ])("cuts a reply that goes on past %s where it stands, handing on the events before", async (_case, bounds, everyMs, seen) => {
    vi.useFakeTimers();
    let push!: (text: string) => void;
    let isLetGo = false;
    const stream = new ReadableStream<Uint8Array>({
      start(controller) {
        push = (text) => (isLetGo ? undefined : controller.enqueue(encode(text)));
      },
      cancel() {
        isLetGo = true;
      },
    });
    const abort = new AbortController();
    const events: ReplyEvent[] = [];
    const reading = readReplyStream({ body: stream, endpoint: "/api/talk", abort, onEvent: (event) => void events.push(event), ...bounds });
    // Each event's data is 14 characters: the third goes past a length of 30.
    for (const text of ["abc", "def", "abc", "def", "abc"]) {
      push(`data: {"text":"${text}"}\n\n`);
      await vi.advanceTimersByTimeAsync(everyMs);
    }
    await vi.advanceTimersByTimeAsync(everyMs);
    const outcome = await reading;
    expect(outcome).toEqual({ kind: "cut", reason: "maxLength" in bounds ? "length" : "duration" });
    expect(events.map((event) => event.text)).toEqual(seen);
    expect(abort.signal.aborted).toBe(false);
    expect(isLetGo).toBe(true);
  });

  it("reports an interrupt as an interrupt, and reads no further", async () => {
    const abort = new AbortController();
    const events: ReplyEvent[] = [];
    let push!: (text: string) => void;
    const body = new ReadableStream<Uint8Array>({
      start(controller) {
        push = (text) => controller.enqueue(encode(text));
      },
    });
    const reading = readReplyStream({
      body,
      endpoint: "/api/talk",
      abort,
      onEvent: (event) => {
        events.push(event);
        if (event.text === "stop here") abort.abort();
      },
    });
    push('data: {"text":"stop here"}\ndata: {"text":"never"}\n');
    push('data: {"text":"never either"}\n');
    const outcome: StreamOutcome = await reading;
    expect(outcome).toEqual({ kind: "interrupted" });
    expect(events.map((event) => event.text)).toEqual(["stop here"]);
  });

  it("reports an interrupt that came before the reading", async () => {
    const abort = new AbortController();
    abort.abort();
    const stream = streamOf([encode('data: {"text":"a"}\n')], { keepOpen: true });
    const { outcome, events } = await read(stream.body, abort);
    expect(outcome).toEqual({ kind: "interrupted" });
    expect(events).toEqual([]);
  });

  it.each([
    ["in the middle of an event line", 'data: {"text":"a"}\ndata: {"text":"hal', ["a"]],
    ["between two events", 'data: {"text":"a"}\n\ndata: {"text":"b"}\n\n', ["a", "b"]],
    ["after an end marker without its space", 'data: {"text":"a"}\ndata:[DONE]\n', ["a"]],
    ["before any event", "", []],
  ])("fails the turn as a lost connection when the body ends %s", async (_case, stream, seen) => {
    const { events, outcome } = await read(streamOf([encode(stream)]).body);
    expect(events.map((event) => event.text)).toEqual(seen);
    expect(outcome.kind).toBe("failed");
    expect(outcome.kind === "failed" && turnFailureMessage(outcome.error)).toBe("noConnection");
  });

  it.each([
    ["a body that breaks", new ReadableStream({ pull: (c) => c.error(new TypeError("network error")) })],
    ["no body at all", null],
  ])("fails the turn for %s", async (_case, body) => {
    const { outcome } = await read(body as ReadableStream<Uint8Array> | null);
    expect(outcome.kind).toBe("failed");
  });
});
