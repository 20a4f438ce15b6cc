// What the page's calls may hold and how long they may hold the store, in the real app: many large
// answers at once share one bound and give their memory back, page script has no way around the
// bridge and a huge call through it is refused before the shell holds any of it, what page script
// forges is not taken as an answer, one long search step holds no other statement behind it,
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
    // The shared bound lets a few answers be built at once, and each handed over leaves a copy in
    // the shell's script heap until it is collected. Without the bound the shell went past 2.4 GB;
    // with it but with each task thread's heap keeping the answers built there, past 1 GB.
    expect(peakGrowthKiB).toBeLessThan(400 * MiB);
    expect(after).toBeLessThan(before + 64 * MiB);
  });

  // Page script has no message handler of its own: the shell's handler lives in the bridge's own
  // script world, so the page reaches the shell only through the bridge, which refuses what is past
  // the shell's limit before posting anything of it. Posted straight to a handler the page could
  // reach, the web view brought each message into the shell whole first: some 1.9 GB for these five.
  it("gives page script no handler, refuses 100 MB sent through the bridge without the shell growing, and the next call answers", async () => {
    expect(await app.execute("return typeof window.webkit?.messageHandlers?.quvoIpc")).toBe("undefined");
    const shell = app.shellPid();
    const before = await settledKiB(shell);
    clearPeak(shell);
    const answers = await app.executeAsync<unknown[]>(
      `const [db, done] = arguments;
       const query = "x".repeat(100000000);
       const settle = () => window.__QUVO_IPC__.invoke("plugin:sql|select", { db, query, values: [] }).then(() => "answered", String);
       settle().then((one) => Promise.all([1, 2, 3, 4].map(settle)).then((four) => done([one, ...four])));`,
      db,
    );
    const peakGrowthKiB = peakKiB(shell) - before;
    const after = await settledKiB(shell);
    console.info(
      `[e2e] 100 MB calls: shell ${Math.round(before / MiB)} MiB before, peak +${Math.round(peakGrowthKiB / MiB)} MiB, ` +
        `${Math.round(after / MiB)} MiB after`,
    );
    expect(answers).toEqual(Array.from({ length: 5 }, () => "the call's arguments are larger than 16 MiB and were not read"));
    expect(peakGrowthKiB).toBeLessThan(200 * MiB);
    expect(after).toBeLessThan(before + 50 * MiB);
    expect(await app.invoke("plugin:sql|select", { db, query: "SELECT 7 AS n", values: [] })).toEqual({ ok: true, value: [{ n: 7 }] });
  });

  // What page script can try: the shell's former delivery entry, events named as the bridge's own on
  // every target it can reach, and asking for the bridge's door or offering one of its own.
  it("takes no answer or delivery that page script forges", async () => {
    const outcome = await app.executeAsync<{ answer: unknown; delivered: unknown[]; doors: number }>(
      `const done = arguments[0];
       const ipc = window.__QUVO_IPC__;
       const delivered = [];
       const handler = ipc.transformCallback((event) => delivered.push(event.payload ?? event));
       const fake = new MessageChannel().port1;
       let doors = 0;
       document.addEventListener("quvo-door", (event) => (doors += event.ports.filter((port) => port !== fake).length), true);
       const forge = () => {
         const answer = JSON.stringify({ kind: "value", value: "forged" });
         if (typeof ipc._deliver === "function") ipc._deliver(handler, JSON.stringify({ payload: "forged" }));
         document.dispatchEvent(new Event("quvo-door-wanted"));
         document.dispatchEvent(new MessageEvent("quvo-door", { ports: [fake] }));
         for (const target of [window, document, document.documentElement, fake]) {
           target.dispatchEvent(new CustomEvent("quvo-deliver:" + handler, { detail: JSON.stringify({ payload: "forged" }) }));
           for (let id = 1; id < 500; id++) target.dispatchEvent(new CustomEvent("quvo-answer:" + id, { detail: answer }));
         }
       };
       (async () => {
         await ipc.invoke("plugin:event|listen", { event: "e2e-forged", target: { kind: "Any" }, handler });
         const search = "WITH h(t) AS (SELECT printf('%.*c', 20000000, 'a')) SELECT length(t) AS n FROM h";
         const pending = ipc.invoke("plugin:sql|select", { db: "${db}", query: search, values: [] });
         forge();
         const answer = await pending;
         await ipc.invoke("plugin:event|emit", { event: "e2e-forged", payload: "real" });
         const started = Date.now();
         while (delivered.length === 0 && Date.now() - started < 5000) await new Promise((r) => setTimeout(r, 20));
         done({ answer, delivered, doors });
       })().catch((e) => done({ answer: "failed: " + String(e), delivered: [], doors: -1 }));`,
    );
    expect(outcome).toEqual({ answer: [{ n: 20_000_000 }], delivered: ["real"], doors: 0 });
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
