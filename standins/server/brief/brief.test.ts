// The server's daily brief: absent until generated, then today's; a new day starts without one.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signIn, signedInStandin } from "../test/harness";

const live = signedInStandin();
const call = (method: string, path: string, body?: unknown) =>
  send(live.standin, method, path, body, live.session.access_token);

describe("the daily brief", () => {
  it("answers 404 until a brief is generated, then the generated brief for today", async () => {
    expect((await call("GET", "/brief/today")).status).toBe(404);
    await call("POST", "/documents", { title: "Quarterly plan", doc_type: "memo", content: "# Plan" });

    const generated = (await (await call("POST", "/brief/generate")).json()) as { brief: Record<string, unknown> };
    expect(generated.brief).toMatchObject({
      date: "2026-01-05",
      greeting: "Good morning",
      summary: expect.stringContaining("1 document"),
    });
    expect(generated.brief.highlights).toEqual(
      expect.arrayContaining([expect.objectContaining({ type: "news", title: "Latest document: Quarterly plan" })]),
    );
    expect(await (await call("GET", "/brief/today")).json()).toEqual(generated.brief);
  });

  it("keeps one brief per day and none for the next day", async () => {
    await call("POST", "/brief/generate");
    await call("POST", "/brief/generate");
    expect(live.standin.server.services.state.briefs).toHaveLength(1);
    live.standin.clock.advance(24 * 3600 * 1000);
    const nextDay = await signIn(live.standin);
    expect((await send(live.standin, "GET", "/brief/today", undefined, nextDay.access_token)).status).toBe(404);
  });
});
