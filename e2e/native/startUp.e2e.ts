// The page's start-up inside the real shell: the ready signal and navigation from the native side.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { AppSession } from "./webDriver";

describe("page start-up in the app", () => {
  let app: AppSession;
  beforeAll(async () => {
    app = await AppSession.start({ env: { QUVO_TRACE_PAGE_EVENTS: "1" } });
  });
  afterAll(async () => {
    await app?.stop();
  });

  const readySignals = () => app.log.filter((line) => line === "[event] page emitted app-ready").length;

  it("says app-ready once per load", async () => {
    await app.waitFor(async () => readySignals() >= 1, "app-ready");
    await new Promise((r) => setTimeout(r, 1000));
    expect(readySignals()).toBe(1);
    await app.execute("location.reload(); return true;");
    await app.waitFor(async () => readySignals() >= 2, "app-ready after a reload");
    await new Promise((r) => setTimeout(r, 1000));
    expect(readySignals()).toBe(2);
  });

  it("follows quvo://navigate from the native side", async () => {
    await app.waitFor(() => app.execute<boolean>("return document.readyState === 'complete'"), "the page");
    const where = () => app.execute<string>("return location.pathname + location.search");
    // Each emission is the one the tray and the menus make; the window opens on the talk screen.
    for (const [path, expected] of [
      ["/signin", "/signin"],
      ["/r/e2e", "/signin?ref=e2e"],
      ["/talk", "/talk"],
    ]) {
      const before = await app.execute<number>("return history.length");
      const answer = await app.invoke("plugin:event|emit", { event: "quvo://navigate", payload: path });
      expect(answer.ok).toBe(true);
      await app.waitFor(async () => (await where()) === expected, `the route ${expected}`);
      expect(await app.execute<number>("return history.length")).toBe(before + 1);
    }
    // Each navigation added an entry: going back leaves the talk screen for the previous route.
    await app.execute("history.back(); return true;");
    await app.waitFor(async () => (await where()) === "/signin?ref=e2e", "the previous route");
  });
});
