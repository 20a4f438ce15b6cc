// Fault switches: each path answers badly in its own way, for as many requests as asked, then as usual.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { kAppOrigin } from "../http/cors";
import { kUsage } from "../options";
import { send, signedInStandin } from "../test/harness";
import { kFaultKinds, type FaultKind } from "./faultSwitches";

const live = signedInStandin({ streamDelayMs: 5 });

const talk = { messages: [{ role: "user", content: "Hello there" }] };
const turn = {
  device_id: "fp-a",
  turn_at: "2026-01-01T00:00:00.000Z",
  user_message: "question",
  assistant_message: "answer",
};

function setFault(path: string, fault: FaultKind, extra: Record<string, unknown> = {}) {
  return send(live.standin, "PUT", "/__standin/faults", { path, fault, ...extra });
}

const postTalk = (signal?: AbortSignal) =>
  fetch(`${live.standin.base}/talk-free`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(talk),
    signal,
  });

/** Everything the body gives before it ends, breaks, or `ms` pass. */
async function readFor(response: Response, ms: number): Promise<{ text: string; end: "done" | "broken" | "waiting" }> {
  const reader = response.body!.getReader();
  const decoder = new TextDecoder();
  let text = "";
  const deadline = Date.now() + ms;
  for (;;) {
    const left = deadline - Date.now();
    if (left <= 0) break;
    let timer: NodeJS.Timeout | undefined;
    const waited = new Promise<"waiting">((resolve) => (timer = setTimeout(() => resolve("waiting"), left)));
    const next = await Promise.race([reader.read().catch(() => "broken" as const), waited]);
    clearTimeout(timer);
    if (next === "waiting") break;
    if (next === "broken") return { text, end: "broken" };
    if (next.done) return { text, end: "done" };
    text += decoder.decode(next.value, { stream: true });
  }
  await reader.cancel().catch(() => {});
  return { text, end: "waiting" };
}

const eventLines = (text: string) => text.split("\n").filter((line) => line.startsWith("data: "));

function parsedEvents(text: string): unknown[] {
  return eventLines(text).flatMap((line) => {
    try {
      const value: unknown = JSON.parse(line.slice(6));
      return typeof value === "object" && value !== null && !Array.isArray(value) ? [value] : [];
    } catch {
      return [];
    }
  });
}

async function storedTurns(): Promise<unknown[]> {
  const answer = await send(live.standin, "GET", "/sync/conversations?limit=200", undefined, live.session.access_token);
  return ((await answer.json()) as { turns: unknown[] }).turns;
}

describe("refusals", () => {
  it.each([500, 401] as const)("answers %i without running the handler, for the requests asked, then as usual", async (status) => {
    await setFault("/sync/conversations", String(status) as FaultKind, { times: 2 });
    const push = () => send(live.standin, "POST", "/sync/conversations", { turns: [turn] }, live.session.access_token);
    expect((await push()).status).toBe(status);
    expect((await send(live.standin, "GET", "/sync/conversations", undefined, live.session.access_token)).status).toBe(status);
    expect(await storedTurns()).toEqual([]);
    expect((await push()).status).toBe(200);
    expect(await storedTurns()).toHaveLength(1);
  });
});

describe("stalls", () => {
  it("never answers a request stalled before its headers, and logs it unanswered", async () => {
    await setFault("/talk-free", "stall-before-headers");
    await expect(postTalk(AbortSignal.timeout(300))).rejects.toThrow();
    expect(live.standin.server.requestLog.list().at(-1)).toMatchObject({ path: "/talk-free", status: 0 });
  });

  it("sends the headers of a request stalled after them, and nothing else", async () => {
    await setFault("/talk-free", "stall-after-headers");
    const response = await postTalk();
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toContain("text/event-stream");
    expect(await readFor(response, 300)).toEqual({ text: "", end: "waiting" });
  });

  it("keeps a stream alive with comments only", async () => {
    await setFault("/talk-free", "keepalive-only", { everyMs: 20 });
    const response = await postTalk();
    expect(response.status).toBe(200);
    // Long enough for three of them however busy the machine is.
    const { text, end } = await readFor(response, 1_000);
    expect(end).toBe("waiting");
    expect(text).toMatch(/^(: keepalive\n\n){3,}$/);
  });

  it("streams a reply of 1 KB text events that never ends", async () => {
    await setFault("/talk-free", "endless-reply");
    const { text, end } = await readFor(await postTalk(), 300);
    expect(end).toBe("waiting");
    const events = text.split("\n\n").slice(0, -1);
    expect(events.length).toBeGreaterThan(5);
    for (const event of events) expect(Buffer.byteLength(`${event}\n\n`)).toBe(1024);
    expect(parsedEvents(text).every((event) => typeof (event as { text?: unknown }).text === "string")).toBe(true);
    expect(text).not.toContain("[DONE]");
    expect(live.standin.server.services.faults.list()).toEqual([
      { path: "/talk-free", fault: "endless-reply", times: null, everyMs: 10 },
    ]);
  });

  it.each(["/learn/generate-deck", "/generate-document"])("never answers %s stalled before its headers", async (path) => {
    await setFault(path, "stall-before-headers");
    const request = fetch(`${live.standin.base}${path}`, {
      method: "POST",
      headers: { "Content-Type": "application/json", Authorization: `Bearer ${live.session.access_token}` },
      body: JSON.stringify({ topic: "Ferns", type: "memo", count: 5, level: "beginner" }),
      signal: AbortSignal.timeout(300),
    });
    await expect(request).rejects.toThrow();
    expect(live.standin.server.requestLog.list().at(-1)).toMatchObject({ status: 0 });
  });
});

describe("broken answers", () => {
  it("drops the connection in the middle of the second line of a stream", async () => {
    await setFault("/talk-free", "cut-mid-line");
    const { text, end } = await readFor(await postTalk(), 2000);
    expect(end).toBe("broken");
    const [first, rest] = [text.slice(0, text.indexOf("\n\n") + 2), text.slice(text.indexOf("\n\n") + 2)];
    expect(parsedEvents(first)).toHaveLength(1);
    expect(rest).toMatch(/^data: /);
    expect(rest).not.toContain("\n");
  });

  it("drops the connection between the first two events of a stream, every line sent whole", async () => {
    const normal = await readFor(await postTalk(), 2000);
    await setFault("/talk-free", "cut-between-events");
    const { text, end } = await readFor(await postTalk(), 2000);
    expect(end).toBe("broken");
    expect(text.endsWith("\n\n")).toBe(true);
    expect(parsedEvents(text)).toEqual(parsedEvents(normal.text).slice(0, 1));
    expect(text).not.toContain("[DONE]");
  });

  it("cuts a JSON answer short and drops the connection", async () => {
    await setFault("/sync/conversations", "cut-mid-line");
    const answer = await send(live.standin, "GET", "/sync/conversations", undefined, live.session.access_token);
    await expect(answer.text()).rejects.toThrow();
  });

  it("puts lines that carry no event between the events of a stream, and keeps every event", async () => {
    const normal = await readFor(await postTalk(), 2000);
    await setFault("/talk-free", "malformed-events");
    const malformed = await readFor(await postTalk(), 2000);
    expect(malformed.end).toBe("done");
    expect(parsedEvents(malformed.text)).toEqual(parsedEvents(normal.text));
    expect(eventLines(malformed.text).length).toBeGreaterThan(eventLines(normal.text).length + 5);
    expect(eventLines(malformed.text).at(-1)).toBe("data: [DONE]");
  });

  it("sends a JSON answer that does not parse", async () => {
    await setFault("/sync/conversations", "malformed-events");
    const answer = await send(live.standin, "GET", "/sync/conversations", undefined, live.session.access_token);
    expect(answer.status).toBe(200);
    await expect(answer.json()).rejects.toThrow(SyntaxError);
  });
});

describe("the switches", () => {
  it("are set, listed and cleared per path", async () => {
    await setFault("/talk", "500");
    await setFault("/sync/context", "keepalive-only", { times: 3, everyMs: 100 });
    const listed = await (await send(live.standin, "GET", "/__standin/faults")).json();
    expect(listed).toEqual({
      faults: [
        { path: "/talk", fault: "500", times: null, everyMs: 5000 },
        { path: "/sync/context", fault: "keepalive-only", times: 3, everyMs: 100 },
      ],
    });
    expect((await send(live.standin, "DELETE", "/__standin/faults?path=/talk")).status).toBe(204);
    expect(live.standin.server.services.faults.list().map((setting) => setting.path)).toEqual(["/sync/context"]);
    await send(live.standin, "DELETE", "/__standin/faults");
    expect(live.standin.server.services.faults.list()).toEqual([]);
  });

  it("let a browser's preflight pass without counting it, so the request itself gets the fault", async () => {
    await setFault("/talk-free", "500", { times: 1 });
    const preflight = await fetch(`${live.standin.base}/talk-free`, {
      method: "OPTIONS",
      headers: { Origin: kAppOrigin, "Access-Control-Request-Method": "POST", "Access-Control-Request-Headers": "content-type" },
    });
    expect(preflight.status).toBe(204);
    expect((await postTalk()).status).toBe(500);
    expect((await postTalk()).status).toBe(200);
  });

  it.each([
    ["an unknown fault", { path: "/talk", fault: "teapot" }],
    ["a path without its slash", { path: "talk", fault: "500" }],
    ["no times at all", { path: "/talk", fault: "500", times: 0 }],
    ["a fractional beat", { path: "/talk", fault: "keepalive-only", everyMs: 1.5 }],
  ])("refuses %s", async (_case, body) => {
    expect((await send(live.standin, "PUT", "/__standin/faults", body)).status).toBe(400);
    expect(live.standin.server.services.faults.list()).toEqual([]);
  });

  it("are all named in the usage text", () => {
    for (const kind of kFaultKinds) expect(kUsage).toMatch(new RegExp(`^  ${kind} `, "m"));
  });
});
