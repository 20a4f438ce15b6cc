// One received request as handlers see it: method, path, query, headers, the whole body and path parameters.
import type { IncomingHttpHeaders } from "node:http";
import { badRequest } from "./httpError";

export interface RequestContext {
  method: string;
  path: string;
  query: URLSearchParams;
  headers: IncomingHttpHeaders;
  body: Buffer;
  params: Record<string, string>;
}

export function header(ctx: RequestContext, name: string): string | undefined {
  const value = ctx.headers[name.toLowerCase()];
  return Array.isArray(value) ? value[0] : value;
}

export function bearerToken(ctx: RequestContext): string | null {
  const value = header(ctx, "authorization");
  const match = value?.match(/^Bearer\s+(\S+)\s*$/i);
  return match?.[1] ?? null;
}

// An empty body and a body that is not JSON are both the caller's fault: 400, never a guess.
export function readJson(ctx: RequestContext): unknown {
  const text = ctx.body.toString("utf8");
  if (text.trim() === "") throw badRequest("The request has no JSON body");
  try {
    return JSON.parse(text) as unknown;
  } catch {
    throw badRequest("The request body is not valid JSON");
  }
}
