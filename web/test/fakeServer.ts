// A scripted stand-in for the servers in the page's unit tests: a fake fetch records every request
// and a handler answers it. It replaces the browser's fetch (`installFakeServer`) or is handed to one
// API client (`testClient`).
import { bytesToBase64Url } from "../encoding";
import { vi } from "vitest";
import { apiBases, createApiClient } from "../api";

export interface FakeRequest {
  url: string;
  method: string;
  /** The path on the main API, query included ("/sync/context", "/sync/conversations?limit=200"). */
  path: string;
  headers: Headers;
  authorization: string | null;
  contentType: string | null;
  body: unknown;
  keepalive: boolean;
  signal: AbortSignal | null;
}

export type Answer = (request: FakeRequest) => Response | Promise<Response>;

export interface FakeServer {
  received: FakeRequest[];
  /** "METHOD path" of each request, in order. */
  requests(): string[];
  answer(handler: Answer): void;
}

export const testBases = { main: "https://main.test", second: "https://second.test", modelHub: "https://hub.test" };

export function reply(value: unknown, status = 200): Response {
  return new Response(JSON.stringify(value), { status, headers: { "Content-Type": "application/json" } });
}

export function jwt(claims: object): string {
  const payload = bytesToBase64Url(new TextEncoder().encode(JSON.stringify(claims)));
  return `eyJhbGciOiJIUzI1NiJ9.${payload}.signature`;
}

export function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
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

/** A fetch that records each request, its path taken relative to `mainBase()`, and lets `answer()` reply. */
function fakeFetch(first: Answer, mainBase: () => string) {
  let answer = first;
  const received: FakeRequest[] = [];
  const fetch = vi.fn(async (url: string, init?: RequestInit) => {
    const headers = new Headers(init?.headers);
    const base = mainBase();
    const request: FakeRequest = {
      url,
      method: init?.method ?? "GET",
      path: url.startsWith(base) ? url.slice(base.length) : url,
      headers,
      authorization: headers.get("authorization"),
      contentType: headers.get("content-type"),
      body: bodyOf(init),
      keepalive: init?.keepalive === true,
      signal: init?.signal ?? null,
    };
    received.push(request);
    return whileNotAborted(request.signal, answer(request));
  });
  const server: FakeServer = {
    received,
    requests: () => received.map((request) => `${request.method} ${request.path}`),
    answer: (next) => void (answer = next),
  };
  return { fetch, server };
}

/** Replaces the browser's fetch; undone by `vi.unstubAllGlobals()`. Unanswered requests get an empty 200 answer. */
export function installFakeServer(handler: Answer = () => reply({})): FakeServer {
  const { fetch, server } = fakeFetch(handler, () => apiBases().main);
  vi.stubGlobal("fetch", fetch);
  return server;
}

/** An API client on `testBases` whose requests go to the fake, with `now` as its clock. */
export function testClient(answer: Answer, now = () => 1_700_000_000_000, requestLimitMs?: number) {
  const { fetch, server } = fakeFetch(answer, () => testBases.main);
  const client = createApiClient({ fetch, bases: () => testBases, now, requestLimitMs });
  const sent = server.received;
  const refreshes = () => sent.filter((request) => request.url === `${testBases.main}/auth/refresh`);
  return { client, sent, refreshes };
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
