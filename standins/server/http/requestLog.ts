// What the stand-in received, for tests to inspect; secrets (tokens, keys) never enter it.

export interface LoggedRequest {
  at: string;
  method: string;
  path: string;
  status: number;
  hasAuthorization: boolean;
  contentType: string | null;
  bodyBytes: number;
  body?: unknown;
}

const kKeptRequests = 500;
const kLoggedBodyLimit = 64 * 1024;
const kSecretQuery = ["key", "token"];
const kSecretFields = ["refresh_token", "access_token"];

export function redactedPath(url: URL): string {
  const query = new URLSearchParams(url.search);
  for (const name of kSecretQuery) if (query.has(name)) query.set(name, "***");
  const search = query.toString();
  return search === "" ? url.pathname : `${url.pathname}?${search}`;
}

export function loggableBody(contentType: string | null, body: Buffer): unknown {
  if (!contentType?.includes("json") || body.length === 0 || body.length > kLoggedBodyLimit) return undefined;
  try {
    const parsed = JSON.parse(body.toString("utf8")) as unknown;
    if (typeof parsed !== "object" || parsed === null || Array.isArray(parsed)) return parsed;
    const copy: Record<string, unknown> = { ...(parsed as Record<string, unknown>) };
    for (const field of kSecretFields) if (field in copy) copy[field] = "***";
    return copy;
  } catch {
    return undefined;
  }
}

export class RequestLog {
  private entries: LoggedRequest[] = [];

  add(entry: LoggedRequest): void {
    this.entries.push(entry);
    if (this.entries.length > kKeptRequests) this.entries.shift();
  }

  list(): LoggedRequest[] {
    return [...this.entries];
  }

  clear(): void {
    this.entries = [];
  }
}
