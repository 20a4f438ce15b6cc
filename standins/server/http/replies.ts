// What a handler answers: a status, headers and a body that is whole or streamed.

export interface Reply {
  status: number;
  headers: Record<string, string>;
  body: string | Buffer | AsyncIterable<string | Buffer> | null;
}

export function json(value: unknown, status = 200): Reply {
  return {
    status,
    headers: { "Content-Type": "application/json; charset=utf-8" },
    body: JSON.stringify(value),
  };
}

export function noContent(): Reply {
  return { status: 204, headers: {}, body: null };
}

export function bytes(body: Buffer, contentType: string, headers: Record<string, string> = {}): Reply {
  return { status: 200, headers: { "Content-Type": contentType, ...headers }, body };
}

export function eventStream(lines: AsyncIterable<string>): Reply {
  return {
    status: 200,
    headers: {
      "Content-Type": "text/event-stream; charset=utf-8",
      "Cache-Control": "no-cache",
      "X-Accel-Buffering": "no",
    },
    body: lines,
  };
}
