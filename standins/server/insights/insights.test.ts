// The signed-in pages' read-only areas: insights, recommendations, skill gaps, activity, clinical
// records and the document writer; each refuses a visitor without a session.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signIn, signedInStandin } from "../test/harness";

const live = signedInStandin();
const call = (method: string, path: string, body?: unknown, token = live.session.access_token) =>
  send(live.standin, method, path, body, token);

async function recordEvent(name: string, token = live.session.access_token): Promise<void> {
  expect((await call("POST", "/events", { name }, token)).status).toBe(202);
}

describe("the signed-in analyses", () => {
  it.each([
    ["GET", "/insights"],
    ["GET", "/recommendations"],
    ["GET", "/skill-gaps"],
    ["GET", "/events?limit=10"],
    ["GET", "/events/stats"],
    ["GET", "/health/clinical"],
    ["GET", "/brief/today"],
    ["POST", "/brief/generate"],
    ["POST", "/generate-document"],
  ])("%s %s refuses a visitor without a session", async (method, path) => {
    expect((await send(live.standin, method, path, method === "POST" ? { topic: "x" } : undefined)).status).toBe(401);
  });

  it("answers insights with every field, some read and some not", async () => {
    const { insights } = (await (await call("GET", "/insights")).json()) as { insights: Record<string, unknown>[] };
    for (const insight of insights) {
      expect(Object.keys(insight)).toEqual(
        expect.arrayContaining(["id", "category", "priority", "read", "generatedAt", "title", "body"]),
      );
    }
    expect(new Set(insights.map((i) => i.read))).toEqual(new Set([true, false]));
  });

  it("lists the user's own events newest first, cut to the limit", async () => {
    await recordEvent("chat_started");
    live.standin.clock.advance(1000);
    await recordEvent("tool_used");
    live.standin.clock.advance(1000);
    await recordEvent("document_created");
    const other = await signIn(live.standin, "+15550004545");
    await recordEvent("chat_started", other.access_token);

    const answer = (await (await call("GET", "/events?limit=2")).json()) as { events: Record<string, unknown>[] };
    expect(answer.events).toEqual([
      { id: "evt-3", event_type: "document_created", created_at: "2026-01-05T09:00:02.000Z" },
      { id: "evt-2", event_type: "tool_used", created_at: "2026-01-05T09:00:01.000Z" },
    ]);
  });

  // The app stores one turn a reply and calls each a conversation: the month's count is of replies, so
  // two sessions of three exchanges are six, as the Explore and Account pages count them.
  it("counts this month's conversations as the talk replies the user had, and the tools used", async () => {
    const talk = (token: string) =>
      call("POST", "/talk", { messages: [{ role: "user", content: "hello" }], session_id: "s-1" }, token).then((response) => response.text());
    const before = (await (await call("GET", "/events/stats")).json()) as { conversations: number; tools_used: number };
    for (let session = 0; session < 2; session += 1) {
      await recordEvent("chat_started");
      for (let turn = 0; turn < 3; turn += 1) await talk(live.session.access_token);
    }
    await recordEvent("tool_used");
    const other = await signIn(live.standin, "+15550004546");
    await talk(other.access_token);
    expect(await (await call("GET", "/events/stats")).json()).toEqual({
      conversations: before.conversations + 6,
      tools_used: before.tools_used + 1,
    });

    live.standin.clock.advance(31 * 24 * 3600 * 1000);
    const nextMonth = await signIn(live.standin);
    expect(await (await call("GET", "/events/stats", undefined, nextMonth.access_token)).json()).toEqual({
      conversations: 0,
      tools_used: 0,
    });
  });

  it.each(["0", "-3", "ten"])("refuses the limit %s", async (limit) => {
    expect((await call("GET", `/events?limit=${limit}`)).status).toBe(400);
  });

  it("answers clinical records of several types", async () => {
    const { records } = (await (await call("GET", "/health/clinical")).json()) as { records: { recordType: string }[] };
    expect(new Set(records.map((r) => r.recordType)).size).toBeGreaterThan(3);
  });

  it("writes Markdown on the topic for the type, and refuses a blank topic", async () => {
    const answer = (await (await call("POST", "/generate-document", { topic: "Garden plan", type: "action_plan" })).json()) as {
      markdown: string;
    };
    expect(answer.markdown).toMatch(/^# Garden plan\n/);
    expect(answer.markdown).toContain("## Timeline");
    expect((await call("POST", "/generate-document", { topic: "  ", type: "memo" })).status).toBe(400);
  });
});
