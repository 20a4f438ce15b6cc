// How a switched path answers: the fault played on the request's own connection.
import type { ServerResponse } from "node:http";
import { eventStream, json, type Reply } from "../http/replies";
import type { FaultSetting } from "./faultSwitches";

/** Thrown from a body that is cut short; the server then drops the connection. */
export class DroppedConnection extends Error {
  constructor() {
    super("the fault switch dropped the connection");
  }
}

export interface FaultConnection {
  response: ServerResponse;
  cors: Record<string, string>;
  /** Runs the path's own handler. */
  run: () => Promise<Reply>;
  /** Writes the request log line with the status the page sees (0: no answer at all). */
  record: (status: number) => void;
}

// Lines that carry no event, each a different way of getting it wrong.
const kMalformedLines = [
  ": a comment",
  "event: message",
  "id: 7",
  'data: {"text": ',
  'data:{"text":"without the space"}',
  'DATA: {"text":"upper case"}',
  'data: ["text"]',
  'data: "text"',
  "data: null",
  'data: {"text":"trailing"} x',
  "data: [DONE] ",
  "",
].join("\n");

type Body = Reply["body"];

function half(piece: string | Buffer): string | Buffer {
  return Buffer.isBuffer(piece) ? piece.subarray(0, Math.floor(piece.length / 2)) : piece.slice(0, Math.floor(piece.length / 2));
}

// The half line is on its way for a moment before the connection drops, as when a network fails.
const kDropAfterMs = 100;

function pause(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

async function drop(): Promise<never> {
  await pause(kDropAfterMs);
  throw new DroppedConnection();
}

function isWhole(body: Body): body is string | Buffer | null {
  return body === null || typeof body === "string" || Buffer.isBuffer(body);
}

async function* cutShort(body: Body): AsyncGenerator<string | Buffer> {
  if (isWhole(body)) {
    yield half(body ?? "");
    return drop();
  }
  const iterator = body[Symbol.asyncIterator]();
  try {
    const first = await iterator.next();
    if (first.done) throw new DroppedConnection();
    const second = await iterator.next();
    if (second.done) {
      yield half(first.value);
    } else {
      yield first.value;
      yield half(second.value);
    }
    return await drop();
  } finally {
    await iterator.return?.();
  }
}

// Every line sent is whole, so only the missing end marker (and the chunked body's missing last
// chunk) tells the page that the reply was not.
async function* cutAfterFirstEvent(body: Body): AsyncGenerator<string | Buffer> {
  if (isWhole(body)) return yield* cutShort(body);
  const iterator = body[Symbol.asyncIterator]();
  try {
    const first = await iterator.next();
    if (!first.done) yield first.value;
    return await drop();
  } finally {
    await iterator.return?.();
  }
}

async function* withMalformedLines(body: AsyncIterable<string | Buffer>): AsyncGenerator<string | Buffer> {
  for await (const piece of body) {
    yield kMalformedLines;
    yield piece;
  }
}

// One event of an endless reply: 1 KB on the wire ("data: " and the JSON around the text take 19 bytes),
// saying honestly where it comes from.
const kEndlessWords = "The local stand-in goes on and on without an end. ";
const kEndlessEvent = `data: ${JSON.stringify({ text: kEndlessWords.repeat(21).slice(0, 1024 - 19) })}\n\n`;

function closed(response: ServerResponse): Promise<void> {
  return new Promise((resolve) => {
    if (response.destroyed) resolve();
    else response.once("close", () => resolve());
  });
}

function streamHeaders(cors: Record<string, string>): Record<string, string> {
  return { ...cors, ...eventStream((async function* () {})()).headers };
}

/**
 * Answers one request with its switch's fault. Returns the reply for the server to send when the fault
 * is in what is sent; answers itself (and returns null) when the fault is in how long nothing is sent.
 */
export async function playFault(setting: FaultSetting, connection: FaultConnection): Promise<Reply | null> {
  const { response, cors, record } = connection;
  const refusal = `The stand-in's fault switch on ${setting.path}`;
  switch (setting.fault) {
    case "500":
      return json({ error: `${refusal}: internal error` }, 500);
    case "401":
      return json({ error: `${refusal}: not signed in` }, 401);
    case "stall-before-headers":
      record(0);
      await closed(response);
      return null;
    case "stall-after-headers": {
      const reply = await connection.run();
      record(reply.status);
      response.writeHead(reply.status, { ...cors, ...reply.headers });
      response.flushHeaders();
      await closed(response);
      return null;
    }
    case "keepalive-only": {
      record(200);
      response.writeHead(200, streamHeaders(cors));
      response.flushHeaders();
      const beat = setInterval(() => response.write(": keepalive\n\n"), setting.everyMs);
      await closed(response);
      clearInterval(beat);
      return null;
    }
    case "endless-reply": {
      record(200);
      response.writeHead(200, streamHeaders(cors));
      response.flushHeaders();
      const beat = setInterval(() => response.write(kEndlessEvent), setting.everyMs);
      await closed(response);
      clearInterval(beat);
      return null;
    }
    case "cut-mid-line": {
      const reply = await connection.run();
      return { ...reply, body: cutShort(reply.body) };
    }
    case "cut-between-events": {
      const reply = await connection.run();
      return { ...reply, body: cutAfterFirstEvent(reply.body) };
    }
    case "malformed-events": {
      const reply = await connection.run();
      const { body } = reply;
      if (isWhole(body)) return { ...reply, body: half(body ?? "") };
      return { ...reply, body: withMalformedLines(body) };
    }
  }
}
