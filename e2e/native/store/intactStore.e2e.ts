// An intact store that cannot be used as it is at start, in the real app: unreadable (mode 000, with
// the app run as root without the capabilities that let root pass over mode bits), read-only (the
// file, or its whole folder, on a read-only mount, which binds root too) or locked by another
// program. The shell leaves it where and as it is, the page says so in words, the history still
// reads where it can, and nothing is set aside or started afresh.
import Database from "better-sqlite3";
import { spawn, execFileSync, type ChildProcess } from "node:child_process";
import { chmodSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statfsSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { makeHome, removeHome } from "../drive/appHome";
import { kAppUnderTest, launchApp } from "../drive/launchApp";
import { shoot } from "../drive/screenshots";
import { databaseFile } from "../drive/talkInApp";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const notice = (app: AppSession) =>
  app.execute<{ kind: string; text: string } | null>(
    `const shown = document.querySelector('[data-testid="store-reset-notice"]');
     return shown ? { kind: shown.dataset.notice, text: shown.textContent } : null;`,
  );

const listTurns = (app: AppSession) =>
  app.executeAsync<string[]>(
    `const done = arguments[0];
     window.__QUVO_TEST__.memory.localStore.listTurns()
       .then((turns) => done(turns.map((turn) => turn.userMessage)), (error) => done(["failed: " + error]));`,
  );

const saveTurn = (app: AppSession, text: string) =>
  app.executeAsync<{ value?: string; error?: string }>(
    `const [text, done] = arguments;
     window.__QUVO_TEST__.memory.localStore.saveTurn("e2e-session", text, "reply")
       .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
    text,
  );

let standin: StandinServer;
beforeAll(async () => {
  standin = await startTestStandin();
});
afterAll(() => standin.close());

// A home whose store holds two turns the page sealed itself.
async function homeWithHistory(): Promise<string> {
  const home = makeHome("intact");
  const app = await launchApp({ home, standin, testHooks: true });
  try {
    for (const text of ["first turn", "second turn"]) expect((await saveTurn(app, text)).value).toBeTruthy();
  } finally {
    await app.stop();
  }
  return home;
}

// Left in place, unchanged, with nothing set aside beside it, and both turns in it.
function expectHistoryIntact(file: string, before: Buffer): void {
  expect(readFileSync(file).equals(before)).toBe(true);
  expect(readdirSync(path.dirname(file)).filter((name) => name.includes(".damaged-"))).toEqual([]);
  const db = new Database(file, { readonly: true, fileMustExist: true });
  const { n } = db.prepare("SELECT count(*) AS n FROM conversations").get() as { n: number };
  db.close();
  expect(n).toBe(2);
}

function mountReadOnly(target: string): void {
  execFileSync("mount", ["--bind", target, target]);
  execFileSync("mount", ["-o", "remount,bind,ro", target]);
}

// The app as root that mode bits bind: without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, for it and
// for every process it starts.
async function launchBoundByModeBits(home: string): Promise<AppSession> {
  const wrapper = path.join(home, "quvo-without-dac-override");
  const dropped = "-dac_override,-dac_read_search";
  writeFileSync(wrapper, `#!/bin/sh\nexec setpriv --inh-caps=${dropped} --bounding-set=${dropped} -- '${kAppUnderTest.binary}' "$@"\n`);
  chmodSync(wrapper, 0o755);
  const binary = kAppUnderTest.binary;
  kAppUnderTest.binary = wrapper;
  try {
    return await launchApp({ home, standin, testHooks: true });
  } finally {
    kAppUnderTest.binary = binary;
  }
}

/** Lets go of a mount, which no process of the app holds once its session has ended. */
function unmount(target: string): void {
  execFileSync("umount", [target], { stdio: "pipe" });
}

/**
 * Another program that opens the store as `db`, runs `steps` on it and then stays, holding
 * whatever they left open, until it is killed.
 */
async function writerMidway(file: string, steps: string): Promise<ChildProcess> {
  const writer = spawn(
    process.execPath,
    [
      "-e",
      `const Database = require("better-sqlite3");
       const db = new Database(process.argv[1]);
       ${steps}
       process.stdout.write("midway\\n");
       setInterval(() => {}, 1000);`,
      file,
    ],
    { cwd: path.resolve(__dirname, "../../.."), stdio: ["ignore", "pipe", "inherit"] },
  );
  await new Promise<void>((resolve, reject) => {
    writer.stdout?.on("data", (chunk: Buffer) => {
      if (chunk.toString().includes("midway")) resolve();
    });
    writer.on("exit", () => reject(new Error("the other program ended early")));
  });
  return writer;
}

describe("an intact store that cannot be read", () => {
  it("is left in place, shown as unreadable rather than empty, and reads whole once it may", async () => {
    const home = await homeWithHistory();
    const file = databaseFile(home);
    const before = readFileSync(file);
    chmodSync(file, 0o000);
    try {
      const app = await launchBoundByModeBits(home);
      try {
        expect(await listTurns(app)).toEqual([]);
        const shown = await app.waitFor(() => notice(app), "the notice", 30_000);
        expect(shown).toEqual({ kind: "unreadable", text: expect.stringContaining("This device’s history can’t be read") as string });
        expect(shown.text).toContain("Nothing was deleted");
        await shoot(app, "store-unreadable");
        expect(app.log.some((line) => line.includes("[sql] quvo.db cannot be opened (") && line.includes("); it is left in place"))).toBe(true);
      } finally {
        await app.stop();
      }
    } finally {
      chmodSync(file, 0o644);
    }
    expectHistoryIntact(file, before);
    await removeHome(home);
  });
});

describe("an intact store that cannot be saved to", () => {
  it.each([
    ["file", (file: string) => file],
    ["folder", (file: string) => path.dirname(file)],
  ])("on a read-only %s is read, not replaced, and the page says nothing new is saved", async (kind, mounted) => {
    const home = await homeWithHistory();
    const file = databaseFile(home);
    const before = readFileSync(file);
    mountReadOnly(mounted(file));
    try {
      const app = await launchApp({ home, standin, testHooks: true });
      try {
        expect(await listTurns(app)).toEqual(["first turn", "second turn"]);
        const shown = await app.waitFor(() => notice(app), "the notice", 30_000);
        expect(shown).toEqual({ kind: "readOnly", text: expect.stringContaining("This device’s history can’t be saved") as string });
        expect(shown.text).toContain("Nothing was deleted");
        if (kind === "file") await shoot(app, "store-read-only");
        expect(await saveTurn(app, "not kept")).toEqual({ error: "the database cannot be written; it is left as it is" });
        expect(app.log.some((line) => line.includes("[sql] quvo.db can only be read; nothing new is saved to it"))).toBe(true);
      } finally {
        await app.stop();
      }
    } finally {
      unmount(mounted(file));
    }
    expectHistoryIntact(file, before);
    await removeHome(home);
  });
});

describe("a store locked by another program at start", () => {
  it("is waited for, called busy rather than shown empty, and reads whole once the lock goes", async () => {
    const home = await homeWithHistory();
    const file = databaseFile(home);
    const before = readFileSync(file);
    const holder = await writerMidway(
      file,
      `db.exec("BEGIN EXCLUSIVE");
       db.prepare("DELETE FROM conversations").run();`,
    );
    try {
      const app = await launchApp({ home, standin, testHooks: true });
      try {
        const shown = await app.waitFor(() => notice(app), "the notice", 30_000);
        expect(shown).toEqual({ kind: "busy", text: expect.stringContaining("This device’s history is in use") as string });
        await shoot(app, "store-busy");
        expect(app.log.some((line) => line.includes("[sql] quvo.db cannot be used now: the database is in use by another program"))).toBe(true);

        // The other program goes without committing: its deletion never happened.
        holder.kill("SIGKILL");
        await new Promise((resolve) => holder.once("exit", resolve));
        expect(await listTurns(app)).toEqual(["first turn", "second turn"]);
        await app.waitFor(async () => (await notice(app)) === null, "the notice to go");
      } finally {
        await app.stop();
      }
    } finally {
      holder.kill("SIGKILL");
    }
    expectHistoryIntact(file, before);
    await removeHome(home);
  });
});

describe("a sound store holding a row that breaks its constraints", () => {
  it("refuses the page's bypass of the checks, and a row written around them elsewhere sets nothing aside", async () => {
    const home = await homeWithHistory();
    const file = databaseFile(home);
    let app = await launchApp({ home, standin, testHooks: true });
    try {
      expect(await listTurns(app)).toEqual(["first turn", "second turn"]);
      expect(await app.invoke("plugin:sql|execute", { db: "sqlite:quvo.db", query: "PRAGMA ignore_check_constraints = ON", values: [] })).toEqual({
        ok: false,
        error: "not authorized",
      });
    } finally {
      await app.stop();
    }
    // Another program writes a row its table's check forbids; quick_check then lists it.
    const outside = new Database(file);
    outside.exec("CREATE TABLE checked (n INTEGER CHECK (n > 0)); PRAGMA ignore_check_constraints = ON; INSERT INTO checked VALUES (-1);");
    outside.close();

    app = await launchApp({ home, standin, testHooks: true });
    try {
      expect(await listTurns(app)).toEqual(["first turn", "second turn"]);
      expect(await notice(app)).toBeNull();
      expect(app.log.some((line) => line.includes("could not be used") || line.includes("kept aside"))).toBe(false);
    } finally {
      await app.stop();
    }
    expect(readdirSync(path.dirname(file)).filter((name) => name.includes(".damaged-"))).toEqual([]);
    await removeHome(home);
  });
});

describe("a store on a full disk", () => {
  it("says the disk is full when a save finds no room, keeps what was stored and saves again once there is room", async () => {
    const home = await homeWithHistory();
    const folder = path.dirname(databaseFile(home));
    const kept = mkdtempSync(path.join(tmpdir(), "quvo-e2e-full-kept-"));
    cpSync(folder, kept, { recursive: true });
    execFileSync("mount", ["-t", "tmpfs", "-o", "size=64m", "tmpfs", folder]);
    try {
      cpSync(kept, folder, { recursive: true });
      const app = await launchApp({ home, standin, testHooks: true });
      try {
        expect(await listTurns(app)).toEqual(["first turn", "second turn"]);
        const filler = path.join(folder, "filler");
        const { bavail, bsize } = statfsSync(folder);
        execFileSync("fallocate", ["-l", String(bavail * bsize), filler]);
        expect(await saveTurn(app, "x".repeat(300_000))).toEqual({
          error: "the disk is full, so nothing more can be saved; the database is left as it is",
        });
        const shown = await app.waitFor(() => notice(app), "the notice", 30_000);
        expect(shown).toEqual({ kind: "diskFull", text: expect.stringContaining("This device’s history can’t take more") as string });
        expect(shown.text).toContain("nothing was deleted");
        await shoot(app, "store-disk-full");
        expect(await listTurns(app)).toEqual(["first turn", "second turn"]);

        rmSync(filler);
        expect((await saveTurn(app, "after the room came back")).value).toBeTruthy();
        expect(await listTurns(app)).toEqual(["first turn", "second turn", "after the room came back"]);
      } finally {
        await app.stop();
      }
    } finally {
      unmount(folder);
      rmSync(kept, { recursive: true, force: true });
    }
    await removeHome(home);
  });
});

describe("a store whose change was cut off, in a folder that cannot be written", () => {
  it("says so rather than showing it empty, and reads whole once the folder may be written", async () => {
    const home = await homeWithHistory();
    const file = databaseFile(home);
    const folder = path.dirname(file);
    // A writer ended halfway through a change leaves its journal beside the file, and the change
    // itself partly in the file: a one-page cache spills it there before any commit.
    const writer = await writerMidway(
      file,
      `db.pragma("cache_size = 1");
       db.exec("BEGIN");
       db.prepare("DELETE FROM conversations").run();
       db.exec("CREATE TABLE filler (x); INSERT INTO filler SELECT hex(randomblob(1000)) FROM (WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 2000) SELECT i FROM c)");`,
    );
    writer.kill("SIGKILL");
    await new Promise((resolve) => writer.once("exit", resolve));
    expect(readdirSync(folder)).toContain("quvo.db-journal");
    const journal = readFileSync(`${file}-journal`);

    mountReadOnly(folder);
    try {
      const app = await launchApp({ home, standin, testHooks: true });
      try {
        const shown = await app.waitFor(() => notice(app), "the notice", 30_000);
        expect(shown).toEqual({ kind: "journalLeft", text: expect.stringContaining("This device’s history can’t be opened") as string });
        expect(shown.text).toContain("Nothing was deleted");
        await shoot(app, "store-journal-left");
        expect(app.log.some((line) => line.includes("[sql] quvo.db cannot be used now: the database has an unfinished change"))).toBe(true);
      } finally {
        await app.stop();
      }
    } finally {
      unmount(folder);
    }
    expect(readFileSync(`${file}-journal`).equals(journal)).toBe(true);

    const app = await launchApp({ home, standin, testHooks: true });
    try {
      expect(await listTurns(app)).toEqual(["first turn", "second turn"]);
      expect(await notice(app)).toBeNull();
    } finally {
      await app.stop();
    }
    expect(readdirSync(folder).filter((name) => name.includes(".damaged-"))).toEqual([]);
    await removeHome(home);
  });
});
