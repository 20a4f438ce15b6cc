// The page's start-up inside the real shell: the ready signal and navigation from the native side.
import { readFileSync, statSync } from "node:fs";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { makeHome, removeHome } from "../drive/appHome";
import { expectToHold } from "../drive/holds";
import { launchApp } from "../drive/launchApp";
import { reload } from "../drive/reload";
import { testBuildDist, type AppSession } from "../drive/webDriver";
import { servedAssets, tracedCalls } from "../../bench/pageTrace";

describe("page start-up in the app", () => {
  let app: AppSession;
  beforeAll(async () => {
    app = await launchApp({ env: { QUVO_TRACE_PAGE_EVENTS: "1" } });
  });
  afterAll(async () => {
    await app?.stop();
  });

  const readySignals = () => app.log.filter((line) => line === "[event] page emitted app-ready").length;

  // A dashboard's reload must neither show a window the user hid nor take the focus again.
  it("says app-ready once per process, not again after a reload", async () => {
    await app.waitFor(async () => readySignals() >= 1, "app-ready");
    await expectToHold(() => readySignals() === 1, "one app-ready", 1000);
    await reload(app);
    await expectToHold(() => readySignals() === 1, "one app-ready after the reload", 1000);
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

describe("app-ready across launches", () => {
  // What the page remembers of its process must end with it, though the web view keeps its data.
  it("is said again by a new launch on the same data", async () => {
    const home = makeHome("relaunch");
    try {
      for (const launch of ["first", "second"]) {
        const app = await launchApp({ env: { QUVO_TRACE_PAGE_EVENTS: "1" }, home });
        try {
          await app.waitFor(async () => app.log.includes("[event] page emitted app-ready"), `app-ready of the ${launch} launch`);
        } finally {
          await app.stop();
        }
      }
    } finally {
      await removeHome(home);
    }
  }, 180_000);
});

describe("traced page calls", () => {
  let app: AppSession;
  let startedAtMs: number;
  beforeAll(async () => {
    startedAtMs = Date.now();
    app = await launchApp({ env: { QUVO_TRACE_PAGE_CALLS: "1" } });
  });
  afterAll(async () => {
    await app?.stop();
  });

  it("names each accepted call in arrival order, never its arguments or a refused message", async () => {
    const marker = "trace-marker-7f3a";
    expect((await app.invoke("plugin:event|emit", { event: "quvo://e2e-trace", payload: marker })).ok).toBe(true);
    // A call past the shell's limit is refused before it is posted, so not traced.
    const refused = await app.executeAsync<string>(
      `const done = arguments[0];
       window.__QUVO_IPC__.invoke("refused_e2e_call", { text: "x".repeat(17 << 20) }).then(() => done(""), (e) => done(String(e)));`,
    );
    expect(refused).toBe("the call's arguments are larger than 16 MiB and were not read");
    await app.waitFor(async () => tracedCalls(app.log).some((call) => call.command === "plugin:event|emit" && call.atUs > 0) || undefined, "the traced emit");
    await expectToHold(
      () => !tracedCalls(app.log).some((call) => call.command === "refused_e2e_call") && !app.log.join("\n").includes(marker),
      "no trace of the refused call or of the emitted payload",
      300,
    );

    const calls = tracedCalls(app.log);
    // The page's own start-up calls come first: its ready signal among them.
    expect(calls.filter((call) => call.command === "plugin:event|emit").length).toBeGreaterThanOrEqual(2);
    const stamps = calls.map((call) => call.atUs);
    expect(stamps).toEqual([...stamps].sort((a, b) => a - b));
    expect(calls.map((call) => call.command)).not.toContain("refused_e2e_call");
    expect(app.log.join("\n")).not.toContain(marker);
    expect(app.log.join("\n")).not.toContain("quvo://e2e-trace");
  });

  it("names each asset served with its bytes as the page receives them and when, on the page's wall clock", async () => {
    const entry = /<script type="module"[^>]* src="([^"]+)"/.exec(readFileSync(path.resolve(testBuildDist, "index.html"), "utf8"))?.[1];
    expect(entry).toBeDefined();
    await app.waitFor(async () => servedAssets(app.log).some((asset) => asset.path === entry) || undefined, "the traced entry script");
    const servedBy = Date.now();
    const scripts = servedAssets(app.log).filter((asset) => asset.path.endsWith(".js"));
    // The asset table holds them compressed; the page is served, and the bench counts, the built bytes.
    for (const script of scripts) expect([script.path, script.bytes]).toEqual([script.path, statSync(path.join(testBuildDist, script.path)).size]);
    for (const script of scripts) {
      expect(script.atMs).toBeGreaterThanOrEqual(startedAtMs);
      expect(script.atMs).toBeLessThanOrEqual(servedBy);
    }
  });
});
