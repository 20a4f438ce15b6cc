// The real app against a stand-in whose paths fail on purpose. For each fault of the talk path the turn
// ends in its error state within its limit (a stalled server's "took too long"), a reply of no words never
// reads as speaking, and the next turn works; for each fault of the sync path the
// pass changes nothing and the next pass catches up. Through all of it, nothing stored on the device is
// lost or stored twice.
import Database from "better-sqlite3";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { FaultKind } from "../../../standins/server/faults/faultSwitches";
import type { StandinServer } from "../../../standins/server/server";
import { tokenClaims } from "../../../web/api/tokenExpiry";
import type { TurnFailureMessage } from "../../../web/talk/shared/talkKinds";
import { makeHome, removeHome } from "../drive/appHome";
import { databaseFile, kTalkLaunch, signIn, signInPage, silentVoiceEnv, typedTurn, type Tokens } from "../drive/talkInApp";
import { launchAppAtStandin, type AppAtStandin } from "../drive/launchApp";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100099";
const kStandinReply = "Hello from the local Quvo stand-in server.";
/** The page's wait for the answer's headers and for each next event of the stream. */
const kLimitMs = 30_000;
/** What the suite allows on top of a limit: polling, the app's own pace under a shared machine. */
const kGraceMs = 10_000;
const kOtherDevice = "fp-phone-of-the-same-user";

// Records every voice state the hook's session takes, however briefly, from now on.
const kWatchStatesScript = `
  const talk = window.__QUVO_TEST__.talk;
  window.__voiceStates = [];
  window.__stopWatching?.();
  let last = null;
  const stop = setInterval(() => {
    const state = talk.snapshot().voiceState;
    if (state !== last) window.__voiceStates.push((last = state));
  }, 5);
  window.__stopWatching = () => clearInterval(stop);
  return true;`;

interface StoredTurn {
  id: string;
  userMessage: string;
  unreadable: boolean;
}

describe("faults of the maker's server, in the app", () => {
  let talkApp: AppAtStandin | undefined;
  let standin: StandinServer;
  let app: AppSession;
  let home = "";
  let tokens: Tokens;
  /** The user's words of every turn that should be on the device, in order. */
  const kept: string[] = [];

  const talkRequests = () =>
    standin.requestLog.list().filter((request) => request.method === "POST" && request.path.startsWith("/talk"));

  /** The ids of the turns in the database file itself. */
  function storedIds(): string[] {
    const db = new Database(databaseFile(home), { fileMustExist: true, readonly: true });
    const ids = (db.prepare("SELECT id FROM conversations").all() as { id: string }[]).map((row) => row.id);
    db.close();
    return ids;
  }

  /** The ids of the turns kept without an owner (typed signed out). */
  const unownedTurnIds = () => storedIds().filter((id) => !id.includes("\u001f"));

  /** The account's turns as the page reads them back (opened), checked against the database file itself. */
  async function storedTurns(): Promise<StoredTurn[]> {
    const turns = await app.executeAsync<StoredTurn[]>(
      `const done = arguments[0];
       window.__QUVO_TEST__.memory.localStore.listTurns().then(
         (turns) => done(turns.map((t) => ({ id: t.id, userMessage: t.userMessage, unreadable: Boolean(t.unreadable) }))));`,
    );
    // The file keeps the account's turns under its mark.
    const mark = `${String(tokenClaims(tokens.access)?.sub)}\u001f`;
    const own = storedIds().filter((id) => id.startsWith(mark)).map((id) => id.slice(mark.length));
    expect([...own].sort()).toEqual(turns.map((turn) => turn.id).sort());
    return turns;
  }

  async function expectNothingLostOrDoubled(): Promise<StoredTurn[]> {
    const turns = await storedTurns();
    expect(new Set(turns.map((turn) => turn.id)).size).toBe(turns.length);
    expect(turns.filter((turn) => turn.unreadable)).toEqual([]);
    const own = turns.filter((turn) => !turn.id.startsWith("sync-"));
    expect(own.map((turn) => turn.userMessage).sort()).toEqual([...kept].sort());
    return turns;
  }

  beforeAll(async () => {
    home = makeHome("faults");
    talkApp = await launchAppAtStandin({ ...kTalkLaunch, home, env: silentVoiceEnv(home) });
    ({ standin, app } = talkApp);
    tokens = await signIn(standin, kPhone);
    await signInPage(app, tokens);
  }, 120_000);

  afterAll(async () => {
    await talkApp?.stop();
    if (home) await removeHome(home);
  });

  describe("on the talk path", () => {
    const afterLimit = { atLeastMs: kLimitMs - 1_000, withinMs: kLimitMs + kGraceMs };
    const atOnce = { atLeastMs: 0, withinMs: kGraceMs };
    // Where no word of a reply ever arrives, the pill never reads "speaking" (watched on every change).
    const silent = { neverSpeaks: true };
    it.each<[FaultKind, { error: TurnFailureMessage | null; atLeastMs: number; withinMs: number; neverSpeaks?: boolean }]>([
      ["500", { error: "somethingWrong", ...atOnce, ...silent }],
      ["stall-before-headers", { error: "tookTooLong", ...afterLimit, ...silent }],
      ["stall-after-headers", { error: "tookTooLong", ...afterLimit, ...silent }],
      ["keepalive-only", { error: "tookTooLong", ...afterLimit, ...silent }],
      ["cut-mid-line", { error: "noConnection", ...atOnce }],
      // Every line arrives whole; only the missing end marker says the reply was not.
      ["cut-between-events", { error: "noConnection", ...atOnce }],
      // Lines that carry no event are skipped: the reply itself arrives whole.
      ["malformed-events", { error: null, ...atOnce }],
    ])("%s: the turn ends as it should in time, and the next turn works", async (fault, expected) => {
      const faulted = `Fault ${fault}: what is on my list today`;
      standin.services.faults.set({ path: "/talk", fault, times: null, everyMs: 5_000 });
      await app.execute(kWatchStatesScript);
      const started = Date.now();
      const failed = await typedTurn(app, faulted, kLimitMs * 3);
      const elapsed = Date.now() - started;
      standin.services.faults.clear();
      if (expected.neverSpeaks) expect(await app.execute<string[]>("return window.__voiceStates")).not.toContain("speaking");
      // What was asked stays for "Retry".
      expect(failed.snapshot.lastAsked).toBe(faulted);

      expect(failed.snapshot.error).toEqual(expected.error === null ? null : { key: expected.error });
      expect(failed.snapshot.voiceState).toBe("idle");
      expect(elapsed).toBeGreaterThanOrEqual(expected.atLeastMs);
      expect(elapsed).toBeLessThan(expected.withinMs);
      if (expected.error === null) {
        expect(failed.snapshot.reply).toContain(kStandinReply);
        expect(failed.snapshot.reply).toContain(`You said: “${faulted}”.`);
        kept.push(faulted);
      }

      const next = `After ${fault}: and what comes next`;
      const worked = await typedTurn(app, next);
      kept.push(next);
      expect(worked.snapshot).toMatchObject({ voiceState: "idle", error: null });
      expect(worked.snapshot.reply).toContain(kStandinReply);
      // A failed turn's words leave the conversation; a turn that stood stays in it.
      const sent = (talkRequests().at(-1)!.body as { messages: { content: string }[] }).messages.map((m) => m.content);
      expect(sent.at(-1)).toBe(next);
      expect(sent.includes(faulted)).toBe(expected.error === null);
      await expectNothingLostOrDoubled();
    });

    it("401: the page renews its token once, then answers from the signed-out endpoint and signs out", async () => {
      const asked = "Fault 401: am I still signed in";
      standin.services.faults.set({ path: "/talk", fault: "401", times: null, everyMs: 5_000 });
      const logged = talkRequests().length;
      const turn = await typedTurn(app, asked);
      standin.services.faults.clear();
      kept.push(asked);
      expect(talkRequests().slice(logged).map((request) => `${request.path} ${request.status}`)).toEqual([
        "/talk 401",
        "/talk 401",
        "/talk-free 200",
      ]);
      expect(standin.requestLog.list().filter((request) => request.path === "/auth/refresh").at(-1)?.status).toBe(200);
      expect(turn.snapshot).toMatchObject({ voiceState: "idle", error: null });
      expect(turn.snapshot.reply).toContain("this came from the free endpoint");
      expect(await app.execute<string | null>("return localStorage.getItem('quvo_token')")).toBeNull();

      // A turn typed signed out is the device's, not the account's.
      const next = "After 401: still there";
      const worked = await typedTurn(app, next);
      expect(worked.snapshot).toMatchObject({ voiceState: "idle", error: null });
      expect(talkRequests().at(-1)).toMatchObject({ path: "/talk-free", status: 200 });
      expect(unownedTurnIds()).toHaveLength(1);

      // Signed out, the sealed turns cannot be read; signed in again, the key comes from the device and
      // the same account, so every earlier turn opens once more, the one typed signed out not among them.
      tokens = await signIn(standin, kPhone);
      await signInPage(app, tokens);
      expect((await expectNothingLostOrDoubled()).map((turn) => turn.userMessage)).not.toContain(next);
    });
  });

  describe("on the sync path", () => {
    const serverTurns = () => standin.services.state.conversations;

    /** Runs a push and a pull of the conversation sync in the page; a stalled one is left running. */
    async function syncPass(waitMs: number): Promise<{ pushed: boolean; pulled: number | null }> {
      await app.execute(
        `const memory = window.__QUVO_TEST__.memory;
         const token = localStorage.getItem("quvo_token");
         const pass = { pushed: false, pulled: null };
         window.__pass = pass;
         memory.pushConversations(token).then(() => { pass.pushed = true; }, () => { pass.pushed = true; });
         memory.pullConversations(token).then((n) => { pass.pulled = n; }, () => { pass.pulled = -1; });
         return true;`,
      );
      const deadline = Date.now() + waitMs;
      for (;;) {
        const pass = await app.execute<{ pushed: boolean; pulled: number | null }>("return window.__pass");
        if ((pass.pushed && pass.pulled !== null) || Date.now() > deadline) return pass;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }

    it.each<FaultKind>(["500", "401", "stall-before-headers", "stall-after-headers", "cut-mid-line", "malformed-events"])(
      "%s: a memory pull changes nothing, ends within its limit, and the next pull takes the other device's context",
      async (fault) => {
        const fromPhone = `Likes tea, said during ${fault}`;
        const seeded = await fetch(`${standin.url}/sync/context`, {
          method: "POST",
          headers: { "Content-Type": "application/json", Authorization: `Bearer ${tokens.access}` },
          body: JSON.stringify({ device_id: kOtherDevice, entries: [{ key: "persona_addendum", value: fromPhone }] }),
        });
        expect(seeded.status).toBe(200);
        const addendum = () =>
          app.executeAsync<string>(
            `const done = arguments[0];
             window.__QUVO_TEST__.memory.localStore.getMeta("persona_addendum").then(done, (e) => done(String(e)));`,
          );
        const before = await addendum();

        standin.services.faults.set({ path: "/sync/context", fault, times: null, everyMs: 5_000 });
        const started = Date.now();
        await app.execute(
          `const memory = window.__QUVO_TEST__.memory;
           const token = localStorage.getItem("quvo_token");
           window.__pull = null;
           // A second pull while the first runs shares it, as the page's own triggers do.
           Promise.all([memory.pullMemoryContext(token), memory.pullMemoryContext(token)]).then(
             () => { window.__pull = "ended"; },
             (e) => { window.__pull = String(e); });
           return true;`,
        );
        const outcome = await app.waitFor(() => app.execute<string | null>("return window.__pull"), "the pull to end", kLimitMs * 2);
        const elapsed = Date.now() - started;
        standin.services.faults.clear();
        expect(outcome).toBe("ended");
        expect(elapsed).toBeLessThan(kLimitMs + kGraceMs);
        expect(await addendum()).toBe(before);

        await app.executeAsync(
          `const done = arguments[0];
           window.__QUVO_TEST__.memory.pullMemoryContext(localStorage.getItem("quvo_token")).then(done, done);`,
        );
        expect(await addendum()).toBe(fromPhone);
        await expectNothingLostOrDoubled();
      },
    );

    // A push answered 200 counts as stored whatever follows the status, so a stream that never ends
    // is a fault of the talk path only.
    it.each<FaultKind>(["500", "401", "stall-before-headers", "stall-after-headers", "cut-mid-line", "malformed-events"])(
      "%s: the pass changes nothing on the device, and the next pass catches up once",
      async (fault) => {
        const spoken = `Sync ${fault}: note this down`;
        expect((await typedTurn(app, spoken)).snapshot.error).toBeNull();
        kept.push(spoken);
        const fromPhone = `From the phone during ${fault}`;
        const seeded = await fetch(`${standin.url}/sync/conversations`, {
          method: "POST",
          headers: { "Content-Type": "application/json", Authorization: `Bearer ${tokens.access}` },
          body: JSON.stringify({
            turns: [{ device_id: kOtherDevice, turn_at: new Date().toISOString(), user_message: fromPhone, assistant_message: "ok" }],
          }),
        });
        expect(seeded.status).toBe(200);
        const before = await expectNothingLostOrDoubled();

        standin.services.faults.set({ path: "/sync/conversations", fault, times: null, everyMs: 5_000 });
        await syncPass(3_000);
        standin.services.faults.clear();
        expect((await expectNothingLostOrDoubled()).map((turn) => turn.id).sort()).toEqual(before.map((turn) => turn.id).sort());

        const caughtUp = await syncPass(15_000);
        expect(caughtUp.pushed).toBe(true);
        expect(caughtUp.pulled).not.toBeNull();
        const afterPass = await expectNothingLostOrDoubled();
        const pulled = afterPass.filter((turn) => turn.id.startsWith("sync-")).map((turn) => turn.userMessage);
        const seededSoFar = serverTurns().filter((turn) => turn.deviceId === kOtherDevice).map((turn) => turn.userMessage);
        expect(pulled.sort()).toEqual([...seededSoFar].sort());
        const ownOnServer = serverTurns().filter((turn) => turn.deviceId !== kOtherDevice).map((turn) => turn.userMessage);
        expect(ownOnServer.sort()).toEqual([...kept].sort());

        // Once caught up, a further pass brings nothing twice.
        await syncPass(15_000);
        expect((await expectNothingLostOrDoubled()).length).toBe(afterPass.length);
        expect(serverTurns().filter((turn) => turn.deviceId !== kOtherDevice)).toHaveLength(kept.length);
      },
    );
  });
});
