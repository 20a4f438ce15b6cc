// A scripted stand-in for the servers in the client's tests: records each request, answers from a handler.
import { vi } from "vitest";
import { createApiClient } from "./apiClient";

export interface SentRequest {
  url: string;
  method: string;
  authorization: string | null;
  contentType: string | null;
  body: unknown;
}

export const testBases = { main: "https://main.test", second: "https://second.test" };

export function jwt(claims: object): string {
  const payload = btoa(JSON.stringify(claims)).replaceAll("+", "-").replaceAll("/", "_").replace(/=+$/, "");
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

export function json(value: unknown, status = 200): Response {
  return new Response(JSON.stringify(value), { status, headers: { "Content-Type": "application/json" } });
}

export function testClient(
  answer: (request: SentRequest) => Response | Promise<Response>,
  now = () => 1_700_000_000_000,
) {
  const sent: SentRequest[] = [];
  const fetch = vi.fn(async (url: string, init?: RequestInit) => {
    const headers = new Headers(init?.headers);
    const request: SentRequest = {
      url,
      method: init?.method ?? "GET",
      authorization: headers.get("authorization"),
      contentType: headers.get("content-type"),
      body: typeof init?.body === "string" ? JSON.parse(init.body) : init?.body,
    };
    sent.push(request);
    return answer(request);
  });
  const client = createApiClient({ fetch, bases: () => testBases, now });
  const refreshes = () => sent.filter((request) => request.url === `${testBases.main}/auth/refresh`);
  return { client, sent, refreshes };
}
