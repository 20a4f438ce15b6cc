// The staff dashboards' API: refusals for the signed-out and non-staff, and figures and lists built
// from what the stand-in has received.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signIn, signedInStandin } from "../test/harness";

const kStaffPhone = "+15550001111";
const live = signedInStandin({ staff: [kStaffPhone] });

const get = async (path: string, token = live.session.access_token) => send(live.standin, "GET", path, undefined, token);
async function body<T>(path: string): Promise<T> {
  return (await (await get(path)).json()) as T;
}

const kPaths = ["/admin/stats", "/admin/users", "/admin/sessions", "/admin/events", "/admin/shapes/catalog", "/admin/ab"];

describe("the staff dashboards' API", () => {
  it.each(kPaths)("%s answers 401 without a valid token and 403 to a user who is not staff", async (path) => {
    expect((await send(live.standin, "GET", path)).status).toBe(401);
    expect((await get(path, "not-a-token")).status).toBe(401);
    const other = await signIn(live.standin, "+15550002222");
    const refused = await get(path, other.access_token);
    expect(refused.status).toBe(403);
    expect(await refused.json()).toEqual({ error: "Staff access required" });
    expect((await get(path)).status).toBe(200);
  });

  it("counts the users, sessions, events and talk replies it has received", async () => {
    const visitor = await signIn(live.standin, "+15550003333");
    const event = (name: string, session: string, token?: string) =>
      send(live.standin, "POST", "/events", { name, session_id: session, properties: { path: "/chat" } }, token);
    await event("page_view", "sess-anon");
    await event("page_view", "sess-visitor", visitor.access_token);
    await event("chat_started", "sess-visitor", visitor.access_token);
    live.standin.clock.advance(95_000);
    await event("message_sent", "sess-visitor", visitor.access_token);
    await event("cta_download", "sess-anon");
    const talk = { messages: [{ role: "user", content: "hello" }], provider: "google", model: "gemini-2.5-flash" };
    await (await send(live.standin, "POST", "/talk", talk, visitor.access_token)).text();

    const stats = await body<Record<string, unknown>>("/admin/stats");
    expect(stats).toMatchObject({
      users_total: 2,
      users_7d: 2,
      sessions_7d: 2,
      identified_sessions_7d: 1,
      anonymous_sessions_7d: 1,
      messages_7d: 1,
      chat_started_today: 1,
      sessions_7d_prev: expect.any(Number) as number,
      top_events_7d: [
        { name: "page_view", count: 2 },
        { name: "chat_started", count: 1 },
        { name: "cta_download", count: 1 },
        { name: "message_sent", count: 1 },
      ],
      web_to_app_funnel: [
        { step: "visited", count: 2 },
        { step: "chat_started", count: 1 },
        { step: "cta_clicked", count: 1 },
        { step: "signed_up", count: 2 },
      ],
    });
    expect(stats.model_usage_7d).toContainEqual({ provider: "google", model: "gemini-2.5-flash", count: 188 });

    const sessions = await body<Record<string, unknown>[]>("/admin/sessions");
    expect(sessions).toEqual([
      expect.objectContaining({ session_id: "sess-anon", chat_started: false, cta_clicked: true, is_identified: false }),
      expect.objectContaining({ session_id: "sess-visitor", message_count: 1, chat_started: true, cta_clicked: false, is_identified: true }),
    ]);
    const visitorSession = sessions[1]!;
    expect(Date.parse(String(visitorSession.last_seen)) - Date.parse(String(visitorSession.first_seen))).toBe(95_000);

    const events = await body<{ name: string; user_id: string | null; properties: object }[]>("/admin/events");
    expect(events.map((row) => row.name)).toEqual(["cta_download", "message_sent", "chat_started", "page_view", "page_view"]);
    expect(events[0]).toMatchObject({ user_id: null, properties: { path: "/chat" } });

    const users = await body<{ email: string | null; message_count: number; session_count: number }[]>("/admin/users");
    expect(users).toHaveLength(2);
    expect(users.map((row) => [row.message_count, row.session_count])).toEqual([[1, 1], [0, 0]]);
  });

  it("serves the shape catalogue with three SVG projections per shape and two experiments", async () => {
    const catalog = await body<{ globals: Record<string, unknown>[]; user_only: Record<string, unknown>[] }>("/admin/shapes/catalog");
    expect(catalog.globals.length).toBeGreaterThan(3);
    expect(catalog.user_only.length).toBeGreaterThan(0);
    for (const shape of [...catalog.globals, ...catalog.user_only]) {
      for (const view of ["svg_front", "svg_side", "svg_top"]) {
        expect(shape[view]).toMatch(/^<svg xmlns="http:\/\/www.w3.org\/2000\/svg"[^>]*>(<rect[^>]*\/>)<g [^>]*>(<circle [^>]+\/>)+<\/g><\/svg>$/);
      }
    }
    expect(catalog.globals[0]?.svg_front).not.toBe(catalog.globals[0]?.svg_top);

    const rows = await body<{ experiment: string; ctr: number }[]>("/admin/ab");
    expect(new Set(rows.map((row) => row.experiment)).size).toBe(2);
    expect(rows.filter((row) => row.experiment === "download_button")).toHaveLength(1);
  });
});
