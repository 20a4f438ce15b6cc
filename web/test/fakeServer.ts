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
      };
      received.push(request);
      return answer(request);
    }),
  );
  return {
    received,
    requests: () => received.map((request) => `${request.method} ${request.path}`),
    answer: (next) => void (answer = next),
  };
}
