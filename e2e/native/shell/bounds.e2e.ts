// What the page's calls may hold and how long they may hold the store, in the real app: many large
// answers at once share one bound and give their memory back, a huge message posted around the
// bridge is refused before it is copied, one long search step holds no other statement behind it,
// and the pragmas that reach past a statement are refused.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { residentKiB } from "../../bench/processes";
import { launchApp } from "../drive/launchApp";
import type { AppSession } from "../drive/webDriver";

const db = "sqlite:quvo.db";

// The peak resident memory of `pid` since its peak was last cleared, in KiB.
function peakKiB(pid: number): number {
  const line = readFileSync(`/proc/${pid}/status`, "utf8").split("\n").find((l) => l.startsWith("VmHWM:"));
  return Number(line?.split(/\s+/)[1] ?? Number.NaN);
}

function clearPeak(pid: number): void {
  writeFileSync(`/proc/${pid}/clear_refs`, "5");
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// The resident memory once it has settled: the smallest of a few readings over some seconds.
async function settledKiB(pid: number): Promise<number> {
  let least = Number.POSITIVE_INFINITY;
  for (let i = 0; i < 10; i++) {
    await sleep(500);
    least = Math.min(least, residentKiB(pid));
  }
  return least;
}

const MiB = 1024;

describe("the shell's bounds in the real app", () => {
  let app: AppSession;
  let home: string;

  beforeAll(async () => {
    home = mkdtempSync(path.join(tmpdir(), "quvo-e2e-bounds-"));
    app = await launchApp({ home });
    expect(await app.invoke("plugin:sql|load", { db })).toEqual({ ok: true, value: db });
  });

  afterAll(async () => {
    await app.stop();
    rmSync(home, { recursive: true, force: true });
  });

  it("answers 24 selects of 30 MB each sent at once, with the shell's peak bounded and falling back", async () => {
    const shell = app.shellPid();
    const before = await settledKiB(shell);
    clearPeak(shell);
    const lengths = await app.executeAsync<unknown[]>(
      `const [db, done] = arguments;
       const query = "SELECT printf('%.*c', 30000000, 'x') AS t";
       const settle = (call) => call.then((rows) => rows[0].t.length, (error) => String(error));
       Promise.all(Array.from({ length: 24 }, () => settle(window.__QUVO_IPC__.invoke("plugin:sql|select", { db, query, values: [] })))).then(done);`,
      db,
    );
    const peakGrowthKiB = peakKiB(shell) - before;
    const after = await settledKiB(shell);
    console.info(
      `[e2e] 24 x 30 MB selects: shell ${Math.round(before / MiB)} MiB before, peak +${Math.round(peakGrowthKiB / MiB)} MiB, ` +
        `${Math.round(after / MiB)} MiB after`,
    );
    expect(lengths).toEqual(Array.from({ length: 24 }, () => 30_000_000));
    // Each answer handed over leaves its text in the web view's own script heap until that heap
    // is next collected, which the shell cannot ask for: on a busy machine that is most of the
    // peak. Without the shared bound the shell went past 2.4 GB.
    expect(peakGrowthKiB).toBeLessThan(1600 * MiB);
    expect(after).toBeLessThan(before + peakGrowthKiB);
  });

  // Around the bridge script's own check and without the launch secret, straight to the handler.
  // The shell reads only the lengths of what it will not take; the web view itself still brings
  // each message into the shell whole before any handler sees it, which the figures printed show.
  it("refuses 400 MB posted straight to the message handler, and the next call answers", async () => {
    const shell = app.shellPid();
    const before = await settledKiB(shell);
    clearPeak(shell);
    const answers = await app.executeAsync<unknown[]>(
      `const done = arguments[0];
       const port = window.webkit.messageHandlers.quvoIpc;
       const huge = "x".repeat(400000000);
       const settle = (call) => call.then((text) => JSON.parse(text).error, (error) => "rejected: " + String(error));
       settle(port.postMessage({ cmd: "plugin:sql|select", args: huge }))
         .then((one) => Promise.all([1, 2, 3, 4].map(() => settle(port.postMessage({ cmd: "plugin:sql|select", args: huge }))))
           .then((four) => done([one, ...four])));`,
    );
    const peakGrowthKiB = peakKiB(shell) - before;
    const after = await settledKiB(shell);
    console.info(
      `[e2e] 400 MB posts: shell ${Math.round(before / MiB)} MiB before, peak +${Math.round(peakGrowthKiB / MiB)} MiB, ` +
        `${Math.round(after / MiB)} MiB after`,
    );
    expect(answers).toEqual(Array.from({ length: 5 }, () => "Command plugin:sql|select not allowed by ACL"));
    // The web view's own copies of five messages of 400 MB come to some 1.9 GB at their peak;
    // copying each out of the script's value as well took the shell to 2.7 GB.
    expect(peakGrowthKiB).toBeLessThan(2300 * MiB);
    expect(await app.invoke("plugin:sql|select", { db, query: "SELECT 7 AS n", values: [] })).toEqual({ ok: true, value: [{ n: 7 }] });
  });

  // A long step beside a SELECT 1 sent 50 ms after it: each answer, and how long each took.
  const besideLongStep = (query: string) =>
    app.executeAsync<{ long: unknown; longMs: number; next: unknown; nextMs: number }>(
      `const [db, query, done] = arguments;
       const settle = (call) => call.then((value) => ({ ok: true, value }), (error) => ({ ok: false, error }));
       const started = Date.now();
       let longMs = 0;
       const long = settle(window.__QUVO_IPC__.invoke("plugin:sql|select", { db, query, values: [] }))
         .then((answer) => { longMs = Date.now() - started; return answer; });
       setTimeout(() => {
         const asked = Date.now();
         settle(window.__QUVO_IPC__.invoke("plugin:sql|select", { db, query: "SELECT 1 AS n", values: [] }))
           .then((next) => long.then((answer) => done({ long: answer, longMs, next, nextMs: Date.now() - asked })));
       }, 50);`,
      db,
      query,
    );

  it.each([
    ["instr", 30_000_000, "instr(t, printf('%.*c', 100000, 'a') || 'b')", 0],
    // Its answer is as long again: a third of the text keeps both within what the databases may use.
    ["replace", 10_000_000, "length(replace(t, printf('%.*c', 100000, 'a') || 'b', 'z'))", 10_000_000],
  ])("answers another statement on the store within two seconds while %s over %i characters runs", async (name, size, step, answer) => {
    const outcome = await besideLongStep(`WITH h(t) AS (SELECT printf('%.*c', ${size}, 'a')) SELECT ${step} AS n FROM h`);
    console.info(`[e2e] ${name} over ${size} characters answered in ${outcome.longMs} ms, SELECT 1 beside it in ${outcome.nextMs} ms`);
    expect(outcome.long).toEqual({ ok: true, value: [{ n: answer }] });
    expect(outcome.next).toEqual({ ok: true, value: [{ n: 1 }] });
    expect(outcome.nextMs).toBeLessThan(2000);
  });

  // Matching a long run after a wildcard compares it again at every start: the match stops at the
  // statement's clock, and the store answers the next statement then.
  it.each([
    ["LIKE", `LIKE '%${"a".repeat(20000)}b'`],
    ["GLOB", `GLOB '*${"a".repeat(20000)}b'`],
  ])("stops a %s over 30 MB at the statement's clock and answers the next statement", async (_name, match) => {
    const outcome = await besideLongStep(`WITH h(t) AS (SELECT printf('%.*c', 30000000, 'a')) SELECT t ${match} AS n FROM h`);
    console.info(`[e2e] ${_name} over 30 MB ended in ${outcome.longMs} ms, SELECT 1 beside it in ${outcome.nextMs} ms`);
    expect(outcome.long).toEqual({ ok: false, error: "the statement ran longer than 10 seconds and was stopped" });
    expect(outcome.next).toEqual({ ok: true, value: [{ n: 1 }] });
  });

  it.each([
    "PRAGMA hard_heap_limit = 200000",
    "PRAGMA soft_heap_limit = 200000",
    "PRAGMA secure_delete = OFF",
    "PRAGMA ignore_check_constraints = ON",
    "PRAGMA temp_store_directory = '/tmp'",
    "PRAGMA journal_mode = OFF",
    "PRAGMA writable_schema = ON",
    "PRAGMA case_sensitive_like = ON",
  ])("refuses %s from the page", async (query) => {
    expect(await app.invoke("plugin:sql|execute", { db, query, values: [] })).toEqual({ ok: false, error: "not authorized" });
    expect(await app.invoke("plugin:sql|select", { db, query: "PRAGMA secure_delete", values: [] })).toEqual({
      ok: true,
      value: [{ secure_delete: 1 }],
    });
    expect(await app.invoke("plugin:sql|select", { db, query: "SELECT length(printf('%.*c', 1000000, 'x')) AS n", values: [] })).toEqual({
      ok: true,
      value: [{ n: 1_000_000 }],
    });
  });
});
