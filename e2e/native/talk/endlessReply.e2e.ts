// A reply that never ends (1 KB of text every 10 ms) on the talk screen of the real app: the page answers
// script within 2 s throughout and after, the turn ends as a cut reply with its text kept on the screen and
// in the store, the web process grows by no more than a bounded reply takes, and the next turn works.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { kMaxReplyLength } from "../../../web/talk/reply/readReplyStream";
import { descendants, residentKiB } from "../../bench/processes";
import { kTalkLaunch, openTalkScreen, signIn, signInPage, silentVoiceEnv } from "../drive/talkInApp";
import { launchAppAtStandin, type AppAtStandin } from "../drive/launchApp";
import { shoot } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100066";
const kCutNotice = "The reply went on too long and was cut short.";
/** How long the page may take to run a script at any moment of the stream. */
const kAnswerWithinMs = 2_000;
/** How long the suite watches the page after the cut. */
const kAfterCutMs = 10_000;
/** What the web process may grow by over the whole turn: the bounded reply (200,000 characters, held
 * a few times over while it streams and is stored) and the engine's own caches, not a reply without end. */
const kGrowthLimitMiB = 200;

/** The app's web processes (the kernel cuts the program's name to 15 characters). */
function webProcesses(shell: number): number[] {
  return descendants(shell).filter((pid) => {
    try {
      return readFileSync(`/proc/${pid}/comm`, "utf8").trim() === "WebKitWebProces";
    } catch {
      return false;
    }
  });
}

describe("an endless reply on the talk screen", () => {
  let talkApp: AppSession;
  let launched: AppAtStandin | undefined;
  let standin: StandinServer;
  let home = "";

  beforeAll(async () => {
    home = mkdtempSync(path.join(tmpdir(), "quvo-e2e-endless-"));
    launched = await launchAppAtStandin({ ...kTalkLaunch, home, env: silentVoiceEnv(home) });
    ({ standin, app: talkApp } = launched);
    await talkApp.setWindowSize(1280, 800);
    await signInPage(talkApp, await signIn(standin, kPhone));
    await openTalkScreen(talkApp);
    await talkApp.click('[aria-label="Show text"]');
  }, 120_000);

  afterAll(async () => {
    await launched?.stop();
    if (home) rmSync(home, { recursive: true, force: true });
  });

  const app = () => talkApp;
  const shownReply = () => app().execute<number>('return document.querySelector("[data-testid=talk-reply]")?.textContent.length ?? 0');
  const notice = () => app().execute<string>('return document.querySelector("[role=alert]")?.textContent ?? ""');
  const sendTyped = async (text: string) => {
    await app().type("input[name=msg]", text);
    await app().type("input[name=msg]", "\uE007");
  };

  it(
    "cuts the reply at its bound, keeps it, and answers script within 2 s throughout and after",
    async () => {
      const [web] = webProcesses(app().shellPid());
      expect(web).toBeDefined();
      const before = residentKiB(web!);
      standin.services.faults.set({ path: "/talk", fault: "endless-reply", times: 1, everyMs: 10 });
      const asked = "Tell me everything, and never stop";
      await sendTyped(asked);

      let slowest = 0;
      let peak = before;
      let cutAt: number | null = null;
      const started = Date.now();
      for (;;) {
        const sent = Date.now();
        const shown = await app().execute<string>('return document.querySelector("[role=alert]")?.textContent ?? ""');
        slowest = Math.max(slowest, Date.now() - sent);
        peak = Math.max(peak, residentKiB(web!));
        if (cutAt === null && shown.includes(kCutNotice)) cutAt = Date.now();
        if (cutAt !== null && Date.now() - cutAt >= kAfterCutMs) break;
        if (Date.now() - started > 120_000) throw new Error(`no cut after 120 s; the slowest answer took ${slowest} ms`);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      await shoot(app(), "endless-reply-cut");
      console.info(
        `[endless reply] cut after ${cutAt - started} ms; slowest script answer ${slowest} ms; web process ${Math.round(before / 1024)} MiB before, ${Math.round(peak / 1024)} MiB at its peak, ${Math.round(residentKiB(web!) / 1024)} MiB after`,
      );
      expect(slowest).toBeLessThan(kAnswerWithinMs);
      expect((peak - before) / 1024).toBeLessThan(kGrowthLimitMiB);

      const length = await shownReply();
      expect(length).toBeGreaterThan(kMaxReplyLength * 0.9);
      expect(length).toBeLessThanOrEqual(kMaxReplyLength);
      const stored = await app().executeAsync<{ userMessage: string; replyLength: number }[]>(
        `const done = arguments[0];
         window.__QUVO_TEST__.memory.localStore.listTurns().then(
           (turns) => done(turns.map((t) => ({ userMessage: t.userMessage, replyLength: t.assistantMessage.length }))));`,
      );
      expect(stored.at(-1)).toEqual({ userMessage: asked, replyLength: length });
      expect(standin.requestLog.list().filter((request) => request.method === "POST" && request.path === "/talk")).toHaveLength(1);
    },
    180_000,
  );

  it("answers the next turn as usual, the notice gone", async () => {
    await sendTyped("And now a short one");
    await app().waitFor(
      async () => (await app().execute<string>('return document.querySelector("[data-testid=talk-reply]")?.textContent ?? ""')).includes("Hello from the local Quvo stand-in server."),
      "the next reply",
      60_000,
    );
    expect(await notice()).toBe("");
  });
});
