// The shell's services and the web view's behaviour in the real app: SQL storage, the open dialog
// and file reading, the URL opener, window dragging, script dialogs, downloads and media requests.
import {
  chmodSync,
  existsSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  rmSync,
  truncateSync,
  writeFileSync,
} from "node:fs";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import contract from "../../../manifest/contracts/sql.json";
import { residentKiB } from "../../bench/processes";
import { makeHome, removeHome } from "../drive/appHome";
import { pickFile, visibleAppWindows, xdotool } from "../drive/desktopWindows";
import { expectToHold } from "../drive/holds";
import { launchApp } from "../drive/launchApp";
import { databaseFile } from "../drive/talkInApp";
import type { AppSession } from "../drive/webDriver";

interface Step {
  cmd: string;
  args: Record<string, unknown>;
  answer?: unknown;
  error?: boolean;
}

const cases = contract.cases as { name: string; steps: Step[] }[];
// The app loads only its own database, so each case runs on it, made fresh; a case that loads some
// other name with success runs in the shell's own tests only.
const casesInApp = cases.filter((c) =>
  c.steps.every((step) => step.cmd !== "plugin:sql|load" || step.error === true || step.args.db === "sqlite:contract.db"),
);

// The peak resident memory of `pid` since its peak was last cleared, in KiB.
function peakKiB(pid: number): number {
  const line = readFileSync(`/proc/${pid}/status`, "utf8").split("\n").find((l) => l.startsWith("VmHWM:"));
  return Number(line?.split(/\s+/)[1] ?? Number.NaN);
}

function clearPeak(pid: number): void {
  writeFileSync(`/proc/${pid}/clear_refs`, "5");
}

// A home whose desktop hands http(s) and mailto addresses to a script that writes them down, and
// whose download folder is known.
function homeWithRecorder(): { home: string; opened: string; downloads: string } {
  const home = makeHome("services");
  const opened = path.join(home, "opened.txt");
  const downloads = path.join(home, "Downloads");
  const recorder = path.join(home, "record-url");
  writeFileSync(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${opened}'\n`);
  chmodSync(recorder, 0o755);
  mkdirSync(path.join(home, "data", "applications"), { recursive: true });
  const schemes = ["https", "http", "mailto"].map((scheme) => `x-scheme-handler/${scheme}`);
  const entry = ["[Desktop Entry]", "Type=Application", "Name=Recorder", `Exec=${recorder} %u`];
  entry.push(`MimeType=${schemes.join(";")};`);
  writeFileSync(path.join(home, "data", "applications", "quvo-e2e-opener.desktop"), entry.join("\n") + "\n");
  mkdirSync(path.join(home, ".config"), { recursive: true });
  const defaults = ["[Default Applications]", ...schemes.map((type) => `${type}=quvo-e2e-opener.desktop`)];
  writeFileSync(path.join(home, ".config", "mimeapps.list"), defaults.join("\n") + "\n");
  writeFileSync(path.join(home, ".config", "user-dirs.dirs"), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  mkdirSync(downloads);
  return { home, opened, downloads };
}

function openedUrls(file: string): string[] {
  return existsSync(file) ? readFileSync(file, "utf8").split("\n").filter(Boolean) : [];
}

describe("the shell's services in the real app", () => {
  let app: AppSession;
  let home: ReturnType<typeof homeWithRecorder>;
  const dataFolder = () => path.dirname(databaseFile(home.home));
  // The app has one database: a test that needs it fresh closes it and removes its file.
  const freshDatabase = async (): Promise<void> => {
    await app.invoke("plugin:sql|close", { db: "sqlite:quvo.db" });
    rmSync(path.join(dataFolder(), "quvo.db"), { force: true });
  };
  let mainWindow: string;
  beforeAll(async () => {
    home = homeWithRecorder();
    app = await launchApp({ home: home.home, env: { QUVO_MOCK_CAPTURE: "1" } });
    [mainWindow] = visibleAppWindows() as [string];
  });
  afterAll(async () => {
    await app?.stop();
    await removeHome(home.home);
  });

  it("stores and reads SQL with the answer shapes the local store relies on", async () => {
    const db = "sqlite:quvo.db";
    expect(await app.invoke("plugin:sql|load", { db })).toEqual({ ok: true, value: db });
    const create = "CREATE TABLE turns (id INTEGER PRIMARY KEY, text TEXT, score REAL, n INTEGER)";
    expect(await app.invoke("plugin:sql|execute", { db, query: create, values: [] })).toEqual({ ok: true, value: [0, 0] });
    const insert = "INSERT INTO turns (text, score, n) VALUES (?1, ?2, ?3)";
    expect(await app.invoke("plugin:sql|execute", { db, query: insert, values: ["hi", 0.25, 3] })).toEqual({
      ok: true,
      value: [1, 1],
    });
    expect(await app.invoke("plugin:sql|select", { db, query: "SELECT COUNT(*) as n FROM turns", values: [] })).toEqual({
      ok: true,
      value: [{ n: 1 }],
    });
    expect(await app.invoke("plugin:sql|select", { db, query: "SELECT text, score, n FROM turns", values: [] })).toEqual({
      ok: true,
      value: [{ text: "hi", score: 0.25, n: 3 }],
    });
    expect(existsSync(path.join(home.home, "data"))).toBe(true);
  });

  // What a hostile page would try: a pointer of its choosing for the tokenizer, then files
  // outside the data folder. Each is refused, the app lives on, and no file appears.
  it("keeps page SQL inside its own database", async () => {
    const db = "sqlite:quvo.db";
    const outside = path.join(home.home, "outside.db");
    await freshDatabase();
    await app.invoke("plugin:sql|load", { db });
    const refused = [
      ["SELECT fts3_tokenizer('simple', x'4141414141414141')", []],
      ["SELECT fts3_tokenizer('simple', ?)", ["AAAAAAAA"]],
      [`ATTACH DATABASE '${outside}' AS x`, []],
      [`VACUUM INTO '${outside}'`, []],
      ["PRAGMA writable_schema = ON", []],
      ["SELECT 1\u0000; DROP TABLE t", []],
    ] as const;
    for (const [query, values] of refused) {
      const answer = await app.invoke("plugin:sql|execute", { db, query, values });
      expect(answer.ok, query).toBe(false);
    }
    const created = await app.invoke("plugin:sql|execute", {
      db,
      query: "CREATE VIRTUAL TABLE ft USING fts3(a, tokenize=simple)",
      values: [],
    });
    expect(created).toEqual({ ok: true, value: [0, 0] });
    await app.invoke("plugin:sql|execute", { db, query: "INSERT INTO ft VALUES ('still searchable')", values: [] });
    expect(await app.invoke("plugin:sql|execute", { db, query: "VACUUM", values: [] })).toMatchObject({ ok: true });
    expect(await app.invoke("plugin:sql|select", { db, query: "SELECT a FROM ft WHERE ft MATCH 'searchable'", values: [] })).toEqual({
      ok: true,
      value: [{ a: "still searchable" }],
    });
    expect(existsSync(outside)).toBe(false);
  });

  // A page query without bound in its answer or its time: each fails with its own text, the shell
  // stays small, and the database answers the next query.
  it("answers a 20 MB blob with a clear error and does not grow the shell", async () => {
    const db = "sqlite:quvo.db";
    await app.invoke("plugin:sql|load", { db });
    const shell = app.shellPid();
    const before = residentKiB(shell);
    expect(await app.invoke("plugin:sql|select", { db, query: "SELECT zeroblob(20000000) AS b", values: [] })).toEqual({
      ok: false,
      error: "the query's answer is larger than 32 MiB; ask for fewer rows or smaller values",
    });
    expect(residentKiB(shell) - before).toBeLessThan(100 * 1024);
    expect(await app.invoke("plugin:sql|select", { db, query: "SELECT length(zeroblob(20000000)) AS n", values: [] })).toEqual({
      ok: true,
      value: [{ n: 20_000_000 }],
    });
  });

  it("stops an endless recursive query at the time limit, and the query behind it answers", async () => {
    const db = "sqlite:quvo.db";
    await app.invoke("plugin:sql|load", { db });
    const endless = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) AS n FROM c";
    const outcome = await app.executeAsync<{ endless: unknown; next: unknown; elapsedMs: number }>(
      `const [db, endless, done] = arguments;
       const settle = (call) => call.then((value) => ({ ok: true, value }), (error) => ({ ok: false, error }));
       const started = Date.now();
       const first = settle(window.__QUVO_IPC__.invoke("plugin:sql|select", { db, query: endless, values: [] }));
       const next = settle(window.__QUVO_IPC__.invoke("plugin:sql|select", { db, query: "SELECT 42 AS n", values: [] }));
       Promise.all([first, next]).then(([endless, next]) => done({ endless, next, elapsedMs: Date.now() - started }));`,
      db,
      endless,
    );
    expect(outcome.endless).toEqual({ ok: false, error: "the statement ran longer than 10 seconds and was stopped" });
    expect(outcome.next).toEqual({ ok: true, value: [{ n: 42 }] });
    expect(outcome.elapsedMs).toBeLessThan(25_000);
  });

  // Each case gets a fresh database, as a fresh data directory would give it.
  it.each(casesInApp.map((c) => [c.name, c.steps] as const))("answers the SQL contract: %s", async (_name, steps) => {
    await freshDatabase();
    const own = (value: unknown): unknown => JSON.parse(JSON.stringify(value).replaceAll("sqlite:contract.db", "sqlite:quvo.db"));
    for (const [n, step] of steps.entries()) {
      const outcome = await app.invoke(step.cmd, own(step.args) as Record<string, unknown>);
      if (step.error) expect(outcome.ok, `step ${n + 1} must fail`).toBe(false);
      else expect(outcome, `step ${n + 1}`).toEqual({ ok: true, value: own(step.answer) });
    }
  });

  // The web view keeps its own storage in the same data folder: a page naming it, or any name but
  // the app's own, opens and moves nothing, and the refusal echoes only a short form of the name.
  it("loads no database but the app's own, and moves nothing for a page naming another", async () => {
    const before = readdirSync(dataFolder()).sort();
    expect(before.length).toBeGreaterThan(1);
    expect(await app.invoke("plugin:sql|load", { db: "sqlite:webview" })).toEqual({
      ok: false,
      error: "database sqlite:webview is not one of this app's databases",
    });
    const huge = await app.executeAsync<{ ok: boolean; error?: string }>(
      `const done = arguments[0];
       window.__QUVO_IPC__.invoke("plugin:sql|load", { db: "sqlite:" + "a".repeat(1 << 20) })
         .then(() => done({ ok: true }), (error) => done({ ok: false, error: String(error) }));`,
    );
    expect(huge).toEqual({ ok: false, error: "database sqlite:" + "a".repeat(57) + "\u2026 is not one of this app's databases" });
    expect(readdirSync(dataFolder()).sort()).toEqual(before);
    expect(await app.invoke("plugin:sql|take_damaged", { db: "sqlite:webview" })).toEqual({ ok: true, value: [] });
  });

  // One step of each builds hundreds of megabytes inside a single function call: each fails at
  // once with its own text, the shell's peak memory stays small, and the next query answers.
  it("stops statements that build huge values at once, with the shell staying small", async () => {
    const db = "sqlite:quvo.db";
    await app.invoke("plugin:sql|load", { db });
    const tooLarge = "a value the statement built is larger than 32 MiB; the statement was stopped";
    const outOfMemory = "the statement needed more memory than the databases may use; it was stopped";
    const shell = app.shellPid();
    const before = residentKiB(shell);
    clearPeak(shell);
    const statements = [
      ["SELECT length(randomblob(900000000)) AS n", tooLarge],
      ["SELECT length(hex(zeroblob(450000000))) AS n", tooLarge],
      [
        "WITH RECURSIVE d(s) AS (SELECT 'x' UNION ALL SELECT s || s FROM d WHERE length(s) < 536870912) SELECT max(length(s)) AS n FROM d",
        outOfMemory,
      ],
      [
        "WITH m AS MATERIALIZED (SELECT hex(zeroblob(400000000)) AS a, hex(zeroblob(400000000)) AS b) SELECT length(a) + length(b) AS n FROM m",
        tooLarge,
      ],
    ] as const;
    for (const [query, error] of statements) {
      expect(await app.invoke("plugin:sql|select", { db, query, values: [] }), query).toEqual({ ok: false, error });
    }
    // Three databases at once would be three times the memory; the app has one, so three calls race on it.
    const three = await app.executeAsync<unknown[]>(
      `const [db, done] = arguments;
       const query = "SELECT length(hex(randomblob(400000000))) AS n";
       const settle = (call) => call.then((value) => ({ ok: true, value }), (error) => ({ ok: false, error }));
       Promise.all([1, 2, 3].map(() => settle(window.__QUVO_IPC__.invoke("plugin:sql|select", { db, query, values: [] })))).then(done);`,
      db,
    );
    expect(three).toEqual([1, 2, 3].map(() => ({ ok: false, error: tooLarge })));
    const peakGrowthKiB = peakKiB(shell) - before;
    console.info(`[e2e] shell peak growth through the huge statements: ${Math.round(peakGrowthKiB / 1024)} MiB`);
    expect(peakGrowthKiB).toBeLessThan(150 * 1024);
    expect(await app.invoke("plugin:sql|select", { db, query: "SELECT 42 AS n", values: [] })).toEqual({ ok: true, value: [{ n: 42 }] });
  });

  it("refuses 50 MB of arguments at once with a clear error, and the next call answers", async () => {
    const outcome = await app.executeAsync<{ answer: unknown; elapsedMs: number; next: unknown }>(
      `const done = arguments[0];
       const settle = (call) => call.then((value) => ({ ok: true, value }), (error) => ({ ok: false, error }));
       const started = Date.now();
       settle(window.__QUVO_IPC__.invoke("plugin:sql|select", { db: "sqlite:quvo.db", query: "SELECT 1", values: ["x".repeat(50000000)] }))
         .then((answer) => {
           const elapsedMs = Date.now() - started;
           return settle(window.__QUVO_IPC__.invoke("plugin:sql|select", { db: "sqlite:quvo.db", query: "SELECT 7 AS n", values: [] }))
             .then((next) => done({ answer, elapsedMs, next }));
         });`,
    );
    expect(outcome.answer).toEqual({ ok: false, error: "the call's arguments are larger than 16 MiB and were not read" });
    console.info(`[e2e] 50 MB of arguments refused after ${outcome.elapsedMs} ms`);
    expect(outcome.elapsedMs).toBeLessThan(10_000);
    expect(outcome.next).toEqual({ ok: true, value: [{ n: 7 }] });
  });

  it("refuses to read a file that was never picked", async () => {
    expect(await app.invoke("plugin:fs|read_text_file", { path: "/etc/passwd", options: {} })).toEqual({
      ok: false,
      error: "forbidden path: /etc/passwd",
    });
  });

  it("reads the file picked in the desktop's open dialog, and only that one", async () => {
    const picked = path.join(home.home, "notes.md");
    writeFileSync(picked, "# picked\n");
    writeFileSync(path.join(home.home, "other.md"), "not picked");
    const answer = await pickFile(app, picked);
    expect(answer).toBe(picked);

    const read = await app.invoke("plugin:fs|read_text_file", { path: picked, options: {} });
    expect(read).toEqual({ ok: true, value: Array.from(Buffer.from("# picked\n")) });
    const other = await app.invoke("plugin:fs|read_text_file", { path: path.join(home.home, "other.md"), options: {} });
    expect(other.ok).toBe(false);
  });

  // Read without maxBytes, as page script may: the shell refuses past its cap rather than taking
  // 300 MB whole, and stays small.
  it("refuses a picked 300 MB file read without maxBytes, with the shell staying small", async () => {
    const huge = path.join(home.home, "huge.txt");
    writeFileSync(huge, "start");
    truncateSync(huge, 300 * 1024 * 1024);
    expect(await pickFile(app, huge)).toBe(huge);
    const shell = app.shellPid();
    const before = residentKiB(shell);
    clearPeak(shell);
    expect(await app.invoke("plugin:fs|read_text_file", { path: huge, options: {} })).toEqual({
      ok: false,
      error: `the file ${huge} is larger than 16 MiB; read its start with maxBytes`,
    });
    const peakGrowthKiB = peakKiB(shell) - before;
    console.info(`[e2e] shell peak growth through the 300 MB read: ${Math.round(peakGrowthKiB / 1024)} MiB`);
    expect(peakGrowthKiB).toBeLessThan(150 * 1024);
    expect(await app.invoke("plugin:fs|read_text_file", { path: huge, options: { maxBytes: 5 } })).toEqual({
      ok: true,
      value: Array.from(Buffer.from("start")),
    });
  });

  it("opens only addresses in the opener's scope, with the desktop's default handler", async () => {
    expect(await app.invoke("plugin:opener|open_url", { url: "file:///etc/passwd" })).toEqual({
      ok: false,
      error: "Not allowed to open url file:///etc/passwd",
    });
    expect((await app.invoke("plugin:opener|open_url", { url: "quvo://auth/callback?token=abc" })).ok).toBe(false);
    expect(await app.invoke("plugin:opener|open_url", { url: "https://example.com/opened" })).toEqual({ ok: true, value: null });
    expect(await app.invoke("plugin:opener|open_url", { url: "mailto:someone@example.com" })).toEqual({ ok: true, value: null });
    await app.waitFor(async () => openedUrls(home.opened).length >= 2, "the handler to run");
    expect(openedUrls(home.opened)).toEqual(["https://example.com/opened", "mailto:someone@example.com"]);
  });

  it("hands outside links and new windows to the opener and keeps the page on our origin", async () => {
    const start = openedUrls(home.opened).length;
    await app.execute(
      `for (const href of ["https://example.com/link", "file:///etc/passwd"]) {
         const a = document.createElement("a");
         a.href = href;
         document.body.appendChild(a);
         a.click();
         a.remove();
       }
       return true;`,
    );
    // A link into a new tab opens only from a real click.
    await app.execute(
      `const a = document.createElement("a");
       a.id = "e2e-tab-link";
       a.href = "https://example.com/tab";
       a.target = "_blank";
       a.style.cssText = "position:fixed;left:0;top:0;width:200px;height:100px;z-index:2147483647;background:red";
       document.body.appendChild(a);
       return true;`,
    );
    xdotool("windowfocus", "--sync", mainWindow);
    xdotool("mousemove", "--window", mainWindow, "100", "50", "click", "1");

    await app.execute(`location.href = "https://example.com/navigated"; return true;`);
    await app.waitFor(async () => openedUrls(home.opened).length >= start + 3, "the links to reach the handler");
    await expectToHold(() => openedUrls(home.opened).length === start + 3, "three links handed over, no more", 500);
    expect(openedUrls(home.opened).slice(start).sort()).toEqual([
      "https://example.com/link",
      "https://example.com/navigated",
      "https://example.com/tab",
    ]);
    expect(await app.url()).toMatch(/^quvo-app:\/\/localhost\//);
    expect(await app.execute("return typeof window.__QUVO_IPC__")).toBe("object");
  });

  it("starts dragging the window from the page", async () => {
    expect(await app.invoke("plugin:window|start_dragging", {})).toEqual({ ok: true, value: null });
  });

  it.each([
    [true, true],
    [false, false],
  ])("answers confirm() with the user's choice (OK: %s)", async (accept, expected) => {
    await app.execute(
      `window.__confirmed = "pending";
       setTimeout(() => { window.__confirmed = confirm("Delete this note?"); }, 0);
       return true;`,
    );
    const shown = await app.waitFor(() => app.alertText().catch(() => undefined), "the confirm dialog");
    expect(shown).toBe("Delete this note?");
    await app.answerAlert(accept);
    expect(await app.execute("return window.__confirmed")).toBe(expected);
  });

  it("saves what the page offers for download in the download folder, never over a file", async () => {
    const save = `const [text, done] = arguments;
      const a = document.createElement("a");
      a.href = URL.createObjectURL(new Blob([text], { type: "application/json" }));
      a.download = "quvo-data-export-2026-01-01.json";
      document.body.appendChild(a);
      a.click();
      a.remove();
      done(true);`;
    const first = path.join(home.downloads, "quvo-data-export-2026-01-01.json");
    const second = path.join(home.downloads, "quvo-data-export-2026-01-01 (1).json");
    await app.executeAsync(save, '{"first":true}');
    const holds = (file: string, text: string) => async () => existsSync(file) && readFileSync(file, "utf8") === text;
    await app.waitFor(holds(first, '{"first":true}'), "the first download");
    await app.executeAsync(save, '{"second":true}');
    await app.waitFor(holds(second, '{"second":true}'), "the second download");
    expect(readFileSync(first, "utf8")).toBe('{"first":true}');
    expect(await app.url()).toMatch(/^quvo-app:\/\/localhost\//);
  });

  it("grants our page the microphone and the camera", async () => {
    const tracks = await app.executeAsync<string[] | string>(
      `const done = arguments[0];
       navigator.mediaDevices.getUserMedia({ audio: true, video: true })
         .then((stream) => {
           const kinds = stream.getTracks().map((track) => track.kind).sort();
           stream.getTracks().forEach((track) => track.stop());
           done(kinds);
         })
         .catch((error) => done(String(error)));`,
    );
    expect(tracks).toEqual(["audio", "video"]);
  });
});
