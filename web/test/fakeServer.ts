// A stand-in for the main API in the page's unit tests: the browser's fetch is replaced, every request
// is recorded with its main-API path, and a handler answers it.
import { vi } from "vitest";
import { apiBases } from "../api";

export interface ReceivedRequest {
  method: string;
  /** The path on the main API, query included ("/sync/context", "/sync/conversations?limit=200"). */
  path: string;
  headers: Headers;
  body: unknown;
  keepalive: boolean;
  signal: AbortSignal | null;
}

export type Answer = (request: ReceivedRequest) => Response | Promise<Response>;

export interface FakeServer {
  received: ReceivedRequest[];
  /** "METHOD path" of each request, in order. */
  requests(): string[];
  answer(handler: Answer): void;
}

export function reply(value: unknown, status = 200): Response {
  return new Response(JSON.stringify(value), { status, headers: { "Content-Type": "application/json" } });
}

function bodyOf(init: RequestInit | undefined): unknown {
  if (typeof init?.body !== "string") return init?.body;
  try {
    return JSON.parse(init.body);
  } catch {
    return init.body;
  }
}

// As the browser's fetch does, an aborted request rejects at once, whatever its answer is doing.
function whileNotAborted(signal: AbortSignal | null, answer: Response | Promise<Response>): Promise<Response> {
  if (!signal) return Promise.resolve(answer);
  const aborted = new Promise<never>((_resolve, reject) => {
    const fail = () => reject(new DOMException("The operation was aborted.", "AbortError"));
    if (signal.aborted) fail();
    else signal.addEventListener("abort", fail, { once: true });
  });
  return Promise.race([answer, aborted]);
}

/** Undone by `vi.unstubAllGlobals()`. Unanswered requests get an empty 200 answer. */
export function installFakeServer(handler: Answer = () => reply({})): FakeServer {
  let answer = handler;
  const received: ReceivedRequest[] = [];
  vi.stubGlobal(
    "fetch",
    vi.fn(async (url: string, init?: RequestInit) => {
      const request: ReceivedRequest = {
        method: init?.method ?? "GET",
        path: url.startsWith(apiBases().main) ? url.slice(apiBases().main.length) : url,
        headers: new Headers(init?.headers),
        body: bodyOf(init),
        keepalive: init?.keepalive === true,
        signal: init?.signal ?? null,
      };
      received.push(request);
      return whileNotAborted(request.signal, answer(request));
    }),
  );
  return {
    received,
    requests: () => received.map((request) => `${request.method} ${request.path}`),
    answer: (next) => void (answer = next),
  };
}

/** A planned answer per "METHOD path": a response (copied for each request) or a function making one. */
export type PlannedAnswers = Record<string, Response | (() => Response)>;

/** A fake server that answers as planned, and anything unplanned with 404. */
export function installPlannedServer(answers: PlannedAnswers): FakeServer {
  return installFakeServer((request) => {
    const planned = answers[`${request.method} ${request.path}`];
    if (planned === undefined) return reply({ error: "not planned" }, 404);
    return typeof planned === "function" ? planned() : planned.clone();
  });
}
