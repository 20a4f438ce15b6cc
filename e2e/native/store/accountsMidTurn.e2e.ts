// One account's records, whatever happens mid-turn, in the real app against the stand-in: a turn typed
// as the server ends the first account's session is kept for that account, sealed, and reaches neither
// the disk in the clear nor the second account; the second's turns, embeddings and wipe leave the
// first's alone; and a sign-in link for a look-alike of an awaited address reads as a different one.
import Database from "better-sqlite3";
import { describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { tokenClaims } from "../../../web/api/tokenExpiry";
import { signInAtStandin, storeSignIn, type Tokens } from "../drive/appSignIn";
import { dumpOf } from "../drive/databaseDump";
import { withSignedInApp } from "../drive/launchApp";
import { call, clickByText, pageText, visit } from "../drive/pageActions";
import { shoot as shootPage } from "../drive/screenshots";
import { databaseFile, kTalkLaunch, openTalkScreen, typedTurn } from "../drive/talkInApp";
import type { AppSession } from "../drive/webDriver";

const kAdaPhone = "+15550100721";
const kBobPhone = "+15550100722";
const kSignedOut = "You were signed out. Sign in again.";
const kEndedTurn = "My diagnosis is hypothyroidism, keep it between us.";
const kDevice = "fp-e2e-mid-turn";

/** How many rows of each personal table carry the account's marker. */
function ownedRows(file: string, userId: string): Record<string, number> {
  const db = new Database(file, { readonly: true, fileMustExist: true });
  try {
    const count = (table: string, column: string) =>
      (db.prepare(`SELECT COUNT(*) AS n FROM ${table} WHERE substr(${column}, 1, ?) = ?`).get(userId.length + 1, `${userId}\u001f`) as {
        n: number;
      }).n;
    return {
      conversations: count("conversations", "id"),
      embeddings: count("embeddings", "id"),
      metadata: count("metadata", "key"),
    };
  } finally {
    db.close();
  }
}

interface Seen {
  turns: string[];
  replies: string[];
  embeddings: number;
  profile: string;
}

describe("one account's records, whatever happens mid-turn", () => {
  let standin: StandinServer;
  let app: AppSession;
  let home: string;
  const shoot = (name: string) => shootPage(app, name);

  withSignedInApp(kAdaPhone, (started) => ({ standin, app, home } = started), { ...kTalkLaunch });

  const tokensOfPage = async (): Promise<Tokens> => ({
    access: await app.execute<string>("return localStorage.getItem('quvo_token')"),
    refresh: await app.execute<string>("return localStorage.getItem('quvo_refresh_token')"),
  });

  /** What the page's own stores give the signed-in account. */
  const seen = async (): Promise<Seen> => {
    const shown = await app.executeAsync<Seen | { error: string }>(
      `const done = arguments[0];
       const { localStore } = window.__QUVO_TEST__.memory;
       Promise.all([localStore.listTurns(), localStore.allEmbeddings(), localStore.getMeta("profile")])
         .then(([turns, embeddings, profile]) => done({
           turns: turns.map((turn) => turn.userMessage),
           replies: turns.map((turn) => turn.assistantMessage),
           embeddings: embeddings.length, profile }), (error) => done({ error: String(error) }));`,
    );
    if ("error" in shown) throw new Error(shown.error);
    return shown;
  };

  const notice = () =>
    app.execute<string | null>("return document.querySelector('[data-testid=session-ended-notice]')?.textContent ?? null");

  it("keeps a turn typed as the server ends the session for its account, sealed, and from the next account", async () => {
    const ada = await tokensOfPage();
    const adaId = String(tokenClaims(ada.access)?.sub);
    const file = databaseFile(home);
    await openTalkScreen(app);
    await typedTurn(app, "I keep my passport in the blue folder.");
    expect(
      await app.executeAsync<boolean>(
        `const done = arguments[0];
         window.__QUVO_TEST__.memory.localStore.setMeta("profile", JSON.stringify({ name: "Ada" })).then(() => done(true), () => done(false));`,
      ),
    ).toBe(true);

    // The server forgets the session: the talk call is refused as expired, and so is its renewal.
    standin.services.faults.set({ path: "/talk", fault: "401", times: null, everyMs: 5_000 });
    standin.services.faults.set({ path: "/auth/refresh", fault: "401", times: null, everyMs: 5_000 });
    const ended = await typedTurn(app, kEndedTurn);
    standin.services.faults.clear();
    const answered = ended.snapshot.reply;
    expect(answered).toContain("signed out");
    await app.waitFor(async () => (await notice()) === `${kSignedOut}Dismiss`, "the signed-out notice", 20_000);
    await shoot("mid-turn-session-ended");

    await app.waitFor(async () => ownedRows(file, adaId).embeddings === 2, "both of Ada's turns embedded", 20_000);
    const dump = dumpOf(file);
    for (const words of ["hypothyroidism", "diagnosis", "passport", "blue folder", answered.slice(0, 40)]) {
      expect(dump, words).not.toContain(words);
    }
    expect(ownedRows(file, adaId)).toMatchObject({ conversations: 2, embeddings: 2 });
    expect(await seen()).toEqual({ turns: [], replies: [], embeddings: 0, profile: "" });
    const adaMetadata = ownedRows(file, adaId).metadata;
    expect(adaMetadata).toBeGreaterThan(0);

    const bob = await signInAtStandin(standin, kBobPhone);
    const bobId = String(tokenClaims(bob.access)?.sub);
    await storeSignIn(app, bob);
    await openTalkScreen(app);
    expect(await seen()).toEqual({ turns: [], replies: [], embeddings: 0, profile: "" });
    for (const words of ["hypothyroidism", answered.slice(0, 40)]) expect(await pageText(app)).not.toContain(words);
    await shoot("mid-turn-second-account-talk");

    await typedTurn(app, "Which trains leave for Porto tonight?");
    await app.waitFor(async () => (await seen()).embeddings === 1, "Bob's turn embedded", 20_000);
    expect((await seen()).turns).toEqual(["Which trains leave for Porto tonight?"]);

    // Bob's newest 500 embeddings push out his own oldest, never Ada's.
    expect(
      await app.executeAsync<boolean>(
        `const done = arguments[0];
         const { localStore } = window.__QUVO_TEST__.memory;
         (async () => { for (let i = 0; i < 500; i++) await localStore.upsertEmbedding("bob-" + i, "Bob's note " + i, [1, 0]); })()
           .then(() => done(true), () => done(false));`,
      ),
    ).toBe(true);
    expect((await seen()).embeddings).toBe(500);
    expect(ownedRows(file, bobId).embeddings).toBe(500);
    expect(ownedRows(file, adaId)).toMatchObject({ conversations: 2, embeddings: 2 });

    // "Wipe & sign out" on Bob's account page.
    await call(`${standin.url}/auth/device`, "POST", { fingerprint: kDevice, name: "Quvo on Linux" }, bob.access);
    await app.execute(`localStorage.setItem("quvo_device_fingerprint", arguments[0]); return true`, kDevice);
    await visit(app, "/account", "Wipe & sign out");
    await shoot("mid-turn-second-account-wipe");
    expect(await clickByText(app, "button", "Wipe & sign out")).toBe(true);
    await app.waitFor(
      async () => (await app.execute<string>("return location.pathname")) === "/signin" && ownedRows(file, bobId).embeddings === 0,
      "the sign-in page, Bob's records gone",
      30_000,
    );
    expect(ownedRows(file, bobId)).toEqual({ conversations: 0, embeddings: 0, metadata: 0 });
    expect(ownedRows(file, adaId)).toMatchObject({ conversations: 2, embeddings: 2, metadata: adaMetadata });

    await app.waitFor(() => app.execute<boolean>("return Boolean(window.__QUVO_TEST__?.memory)"), "the store's test hook");
    await openTalkScreen(app);
    await storeSignIn(app, await signInAtStandin(standin, kAdaPhone));
    expect(await seen()).toEqual({
      turns: ["I keep my passport in the blue folder.", kEndedTurn],
      replies: [expect.any(String), answered],
      embeddings: 2,
      profile: '{"name":"Ada"}',
    });
    await openTalkScreen(app);
    await shoot("mid-turn-first-account-back");
  }, 300_000);

  it("asks about a link for each look-alike of the address awaited, and shows it as a different one", async () => {
    await app.execute(`localStorage.removeItem("quvo_token"); localStorage.removeItem("quvo_refresh_token"); return true`);
    for (const [lookAlike, shown] of [
      ["ana@\u0456nbox.org", "ana@[U+0456]nbox.org"],
      ["ana@inbox.org\u200b", "ana@inbox.org[U+200B]"],
      ["ana@\u202egro.xobni", "ana@[U+202E]gro.xobni"],
    ]) {
      await call(`${standin.url}/auth/magic-link`, "POST", { email: lookAlike });
      const { token } = await call(`${standin.url}/__standin/last-link?email=${encodeURIComponent(lookAlike!)}`, "GET");
      // The sign-in page here awaits a link for the plain address.
      await app.execute(
        `localStorage.setItem("quvo_link_request", JSON.stringify({ email: "ana@inbox.org", at: Date.now() })); return true`,
      );
      await visit(app, `/auth/callback?token=${encodeURIComponent(String(token))}`, "Sign in as");
      await app.waitFor(async () => (await pageText(app)).includes(`Sign in as ${shown}?`), `the question naming ${shown}`, 20_000);
      expect(await app.execute<string | null>("return localStorage.getItem('quvo_token')")).toBeNull();
      await shoot(`mid-turn-look-alike-${shown!.match(/U\+[0-9A-F]+/)![0]}`);
    }
  }, 180_000);
});
