// The talk session in the real app against the stand-in server. A typed turn: the talk request goes out
// signed in, the reply streams onto the page, the turn lands sealed in quvo.db, and the shell hears
// "quvo://response" with the short reply. A voice session: the microphone (WebKitGTK's mock device)
// opens and the detector listens to it.
import Database from "better-sqlite3";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import type { TypedTurn } from "../../../web/talk/session/testHook";
import { shortReply } from "../../../web/talk/reply/shortReply";
import { kMockCaptureEnv } from "../../media/fakeMicrophone";
import { launchApp, launchAppAtStandin, type AppAtStandin } from "../drive/launchApp";
import { databaseFile, kTalkLaunch, signIn, signInPage, typedTurn, type Outcome } from "../drive/talkInApp";
import type { AppSession } from "../drive/webDriver";

const kAsked = "Hello Quvo, please remind me to water the ferns";
const kPhone = "+15550100077";

describe("a typed turn in the app", () => {
  let talkApp: AppAtStandin | undefined;
  let standin: StandinServer;
  let app: AppSession;
  let home: string;
  let turn: TypedTurn;
  let responses: unknown[];

  beforeAll(async () => {
    talkApp = await launchAppAtStandin({ ...kTalkLaunch, env: { QUVO_TRACE_PAGE_EVENTS: "1", ...kMockCaptureEnv } });
    ({ standin, app, home } = talkApp);
    await signInPage(app, await signIn(standin, kPhone));

    // A listener of the page's own, beside the shell's, to see the payload that travels.
    await app.executeAsync(
      `const done = arguments[0];
       window.__responses = [];
       const ipc = window.__QUVO_IPC__;
       const handler = ipc.transformCallback((message) => window.__responses.push(message.payload));
       ipc.invoke("plugin:event|listen", { event: "quvo://response", target: { kind: "Any" }, handler }).then(done, done);`,
    );

    turn = await typedTurn(app, kAsked);
    responses = await app.execute<unknown[]>("return window.__responses");
  }, 180_000);

  afterAll(async () => {
    await talkApp?.stop();
  });

  it("sends one signed-in talk request with the typed words", () => {
    const talks = standin.requestLog.list().filter((request) => request.method === "POST" && request.path.startsWith("/talk"));
    expect(talks.map((request) => `${request.path} ${request.status}`)).toEqual(["/talk 200"]);
    const [request] = talks;
    expect(request!.hasAuthorization).toBe(true);
    expect(request!.body).toMatchObject({ provider: "anthropic", isNativeShell: true, location: null });
    expect((request!.body as { messages: unknown[] }).messages.at(-1)).toEqual({ role: "user", content: kAsked });
  });

  it("streams the reply onto the page piece by piece, tags removed, and ends the typed turn idle", () => {
    const reply = turn.snapshot.reply;
    expect(turn.shownReplies.length).toBeGreaterThan(3);
    turn.shownReplies.forEach((shown, index) => {
      if (index > 0) expect(shown.startsWith(turn.shownReplies[index - 1]!.trimEnd())).toBe(true);
    });
    expect(turn.shownReplies.at(-1)).toBe(reply);
    expect(reply).toContain("Hello from the local Quvo stand-in server.");
    expect(reply).toContain(`You said: “${kAsked}”.`);
    expect(reply).not.toMatch(/\[|\]/);
    expect(turn.snapshot).toMatchObject({ voiceState: "idle", error: null, textMode: true });
  });

  it("stores the turn in quvo.db with both texts sealed", () => {
    const db = new Database(databaseFile(home), { fileMustExist: true, readonly: true });
    const rows = db.prepare("SELECT user_message, assistant_message FROM conversations").all() as {
      user_message: string;
      assistant_message: string;
    }[];
    db.close();
    expect(rows).toHaveLength(1);
    for (const text of [rows[0]!.user_message, rows[0]!.assistant_message]) {
      expect(text).toMatch(/^enc2:[A-Za-z0-9+/]{16}\.[A-Za-z0-9+/=]+$/);
      expect(text).not.toContain("ferns");
      expect(text).not.toContain("stand-in");
    }
  });

  it("emits quvo://response to the shell with the short reply", () => {
    expect(responses).toEqual([shortReply(turn.snapshot.reply)]);
    expect((responses[0] as string).length).toBeLessThanOrEqual(120);
    expect(app.log.filter((line) => line.includes("[event] page emitted quvo://response"))).toHaveLength(1);
    expect(app.log.filter((line) => line.includes("[event] page emitted quvo://voice-state")).length).toBeGreaterThanOrEqual(3);
  });
});

describe("a voice session in the app", () => {
  let app: AppSession | undefined;
  afterAll(async () => {
    await app?.stop();
  });

  it("asks for the microphone, opens the mock device and listens to it", async () => {
    app = await launchApp({ testHooks: true, hooks: ["talk"], env: { QUVO_TRACE_PAGE_EVENTS: "1", ...kMockCaptureEnv } });
    const session = app;
    const started = await session.executeAsync<Outcome<{ voiceState: string; micLive: boolean; micScreen: unknown }>>(
      `const done = arguments[0];
       window.__QUVO_TEST__.talk.startVoiceSession().then(done, (e) => done({ error: String(e) }));`,
    );
    expect(started).toMatchObject({ voiceState: "listening", micLive: true, micScreen: null });
    await session.waitFor(
      () => session.execute<boolean>("return window.__QUVO_TEST__.talk.amplitude() > 0"),
      "the detector to hear the mock microphone",
    );
    expect(session.log.filter((line) => line.includes("[event] page emitted quvo://voice-state"))).toHaveLength(1);
  });
});
