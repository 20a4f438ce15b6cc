// A damaged store at start in the real app: the shell moves the file (or a folder in its place)
// aside and keeps it, starts a fresh store that keeps the next turn, logs it, and the page tells
// the person once that this device's history was reset.
import Database from "better-sqlite3";
import { randomBytes } from "node:crypto";
import {
  closeSync,
  existsSync,
  mkdirSync,
  openSync,
  readdirSync,
  readFileSync,
  statSync,
  truncateSync,
  writeFileSync,
  writeSync,
} from "node:fs";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { makeHome, removeHome } from "../drive/appHome";
import { reload } from "../drive/reload";
import { expectToHold } from "../drive/holds";
import { launchApp } from "../drive/launchApp";
import { shoot } from "../drive/screenshots";
import { databaseFile } from "../drive/talkInApp";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";


// A store of some hundred pages with its turns, as a device that has been talked to holds.
function writeStore(file: string): void {
  const db = new Database(file);
  db.exec("CREATE TABLE conversations (id TEXT PRIMARY KEY, session_id TEXT NOT NULL, user_message TEXT NOT NULL, assistant_message TEXT NOT NULL, created_at INTEGER NOT NULL)");
  const insert = db.prepare("INSERT INTO conversations VALUES (?, 's', ?, ?, ?)");
  for (let i = 0; i < 400; i += 1) insert.run(`turn-${i}`, "u".repeat(400), "a".repeat(400), i);
  db.close();
}

const damages: [string, (file: string) => void][] = [
  ["random bytes", (file) => writeFileSync(file, randomBytes(256 * 1024))],
  [
    "a truncated file",
    (file) => {
      writeStore(file);
      truncateSync(file, Math.floor(statSync(file).size / 3));
    },
  ],
  [
    "pages overwritten",
    (file) => {
      writeStore(file);
      const fd = openSync(file, "r+");
      writeSync(fd, randomBytes(8 * 4096), 0, 8 * 4096, 2 * 4096);
      closeSync(fd);
    },
  ],
  ["a folder in its place", (file) => mkdirSync(path.join(file, "inside"), { recursive: true })],
];

const notice = (app: AppSession) =>
  app.execute<string | null>(`return document.querySelector('[data-testid="store-reset-notice"]')?.textContent ?? null`);

let standin: StandinServer;
beforeAll(async () => {
  standin = await startTestStandin();
});
afterAll(() => standin.close());

describe("a damaged store at start", () => {
  it.each(damages)("with %s is kept aside, replaced, and told of once", async (label, damage) => {
    const home = makeHome("damaged");
    const file = databaseFile(home);
    mkdirSync(path.dirname(file), { recursive: true });
    damage(file);
    const isFolder = statSync(file).isDirectory();
    const before = isFolder ? undefined : readFileSync(file);
    const app = await launchApp({ home, standin, testHooks: true });
    let saved: { value?: string; error?: string } = {};
    try {
      const shown = await app.waitFor(() => notice(app), "the notice", 30_000);
      expect(shown).toContain("This device’s history was reset");
      if (label === "random bytes") {
        await app.setWindowSize(1280, 900);
        await shoot(app, "store-reset-1280x900");
        await app.setWindowSize(800, 600);
        await shoot(app, "store-reset-800x600");
      }
      expect(app.log.some((line) => line.includes("[sql] quvo.db could not be used (") && line.includes("kept aside as quvo.db.damaged-"))).toBe(true);

      await app.execute(`[...document.querySelectorAll("button")].find((b) => b.textContent === "Got it").click(); return true;`);
      await app.waitFor(async () => (await notice(app)) === null, "the notice to go");

      saved = await app.executeAsync(
        `const done = arguments[0];
         window.__QUVO_TEST__.memory.localStore.saveTurn("e2e-session", "after the reset", "kept")
           .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
      );
      // Once: a reload opens the same fresh store and says nothing.
      await reload(app);
      await app.executeAsync(`const done = arguments[0]; window.__QUVO_TEST__.memory.localStore.countTurns().then(done, done);`);
      await expectToHold(async () => (await notice(app)) === null, "no notice after the reload", 1000);
    } finally {
      await app.stop();
    }

    const folder = path.dirname(file);
    const kept = readdirSync(folder).filter((name) => /^quvo\.db\.damaged-\d{8}T\d{6}Z$/.test(name));
    expect(kept).toHaveLength(1);
    const keptPath = path.join(folder, kept[0]!);
    if (isFolder) expect(existsSync(path.join(keptPath, "inside"))).toBe(true);
    else expect(readFileSync(keptPath).equals(before!)).toBe(true);

    expect(saved.value).toMatch(/^e2e-session-\d+-[0-9a-z]+$/);
    const db = new Database(file, { fileMustExist: true });
    const row = db.prepare("SELECT session_id FROM conversations WHERE id = ?").get(saved.value) as { session_id: string } | undefined;
    db.close();
    expect(row).toEqual({ session_id: "e2e-session" });
    await removeHome(home);
  });
});
