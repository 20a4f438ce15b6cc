// A tiny router: routes are a method and a path whose ":name" segments capture parameters.
import type { RequestContext } from "./context";
import { badRequest } from "./httpError";
import type { Reply } from "./replies";

export type Method = "GET" | "POST" | "PATCH" | "PUT" | "DELETE";
export type Handler = (ctx: RequestContext) => Reply | Promise<Reply>;

export interface Route {
  method: Method;
  path: string;
  handle: Handler;
}

export type Match =
  | { kind: "found"; handle: Handler; params: Record<string, string> }
  | { kind: "wrong-method"; allowed: Method[] }
  | { kind: "none" };

// Mounts a set of routes below a prefix ("/second" for the second backend).
export function under(prefix: string, routes: Route[]): Route[] {
  return routes.map((route) => ({ ...route, path: prefix + route.path }));
}

function segments(path: string): string[] {
  return path.split("/").filter((segment) => segment !== "");
}

function decodeSegment(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    throw badRequest("The request path is not valid percent-encoding");
  }
}

function matchPath(pattern: string[], path: string[]): Record<string, string> | null {
  if (pattern.length !== path.length) return null;
  const params: Record<string, string> = {};
  for (const [index, part] of pattern.entries()) {
    const actual = path[index] ?? "";
    if (part.startsWith(":")) params[part.slice(1)] = actual;
    else if (part !== actual) return null;
  }
  return params;
}

export class Router {
  private readonly table: { route: Route; pattern: string[] }[];

  constructor(routes: Route[]) {
    this.table = routes.map((route) => ({ route, pattern: segments(route.path) }));
  }

  // The first route in table order wins, so literal paths go before parameterised neighbours.
  match(method: string, path: string): Match {
    const actual = segments(path).map(decodeSegment);
    const allowed: Method[] = [];
    for (const { route, pattern } of this.table) {
      const params = matchPath(pattern, actual);
      if (!params) continue;
      if (route.method === method) return { kind: "found", handle: route.handle, params };
      allowed.push(route.method);
    }
    return allowed.length > 0 ? { kind: "wrong-method", allowed } : { kind: "none" };
  }
}
