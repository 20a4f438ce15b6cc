// The microphone in the real app is really off after a pause: the page's microphone streams are counted
// by the talk test hook, whoever opened them, and none of their tracks is live once the session is
// paused, however the session was started (the shell's toggle twice in quick succession, a tap and the
// pill before the microphone has opened, a feedback dictation before any session).
import type { ChildProcess } from "node:child_process";
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { makeHome, removeHome } from "../drive/appHome";
import { expectToHold } from "../drive/holds";
import { launchAppAtStandin, type AppAtStandin } from "../drive/launchApp";
import { shoot } from "../drive/screenshots";
import { soundServerAddress, startSoundServer } from "../drive/soundServer";
import { openTalkScreen, shownVoiceState, waitForVoiceState } from "../drive/talkInApp";
import type { AppSession } from "../drive/webDriver";

let folder = "";
let sound: ChildProcess | undefined;
let suite: AppAtStandin | undefined;
let app: AppSession;

beforeAll(async () => {
  folder = makeHome("microphone");
  sound = await startSoundServer(folder);
  suite = await launchAppAtStandin({
    signIn: { phone: "+15550100311" },
    hooks: ["memory", "talk"],
    env: { PULSE_SERVER: soundServerAddress(folder) },
  });
  app = suite.app;
}, 180_000);

afterAll(async () => {
  await suite?.stop();
  sound?.kill();
  await removeHome(folder);
});

/** The gap between two presses of a person pressing twice in quick succession: input's pace, not a wait. */
const kSecondPressMs = 150;

const opened = () => app.execute<number>("return window.__QUVO_TEST__.talk.openedMicrophones()");
const liveTracks = () => app.execute<number>("return window.__QUVO_TEST__.talk.liveMicrophoneTracks()");

/** A fresh page, so each sequence starts with no session and nothing opened. */
async function freshTalkScreen(): Promise<void> {
  await openTalkScreen(app);
  await app.waitFor(() => app.execute<boolean>("return Boolean(window.__QUVO_TEST__?.talk)"), "the talk hook");
  expect(await opened()).toBe(0);
}

/**
 * One live microphone at most once the sequence has settled, and none after a pause: the session is
 * paused by a tap unless the sequence has left it paused already.
 */
async function pausedWithNothingLive(shot: string): Promise<void> {
  await app.waitFor(async () => (await opened()) > 0, "the microphone to open");
  // Whatever else was asked for meanwhile would arrive within this stretch.
  await expectToHold(async () => (await liveTracks()) <= 1, "one live microphone track at most", 1_500);
  if ((await shownVoiceState(app)) === "listening") await app.click("[data-testid=talk-tap]");
  await waitForVoiceState(app, ["idle"]);
  await expectToHold(async () => (await liveTracks()) === 0, "no live microphone track", 2_000);
  await shoot(app, shot);
}

describe("no live microphone after a pause", () => {
  beforeEach(freshTalkScreen);

  it("after Alt+Space twice in quick succession and a tap", async () => {
    // The shell's toggle event, as Alt+Space sends it, twice in quick succession.
    const toggle = () => app.invoke("plugin:event|emit", { event: "quvo://toggle", payload: null });
    await toggle();
    await new Promise((resolve) => setTimeout(resolve, kSecondPressMs));
    await toggle();
    await pausedWithNothingLive("microphone-after-two-toggles");
    expect(await opened()).toBe(1);
  });

  it("after a tap and then the pill before the microphone has opened, and a tap", async () => {
    // Both in one script, so the pill surely comes before the microphone has opened.
    await app.execute(
      `document.querySelector("[data-testid=talk-tap]").click();
       document.querySelector("[data-testid=voice-pill]").click();
       return true;`,
    );
    await pausedWithNothingLive("microphone-after-tap-and-pill");
    expect(await opened()).toBe(1);
  });

  it("after a feedback dictation before any session, and a session started and paused", async () => {
    await app.click('button[aria-label="Send feedback"]');
    await app.click('button[aria-label="Dictate feedback"]');
    await app.waitFor(async () => (await liveTracks()) === 1, "the dictation's microphone");
    await app.click('button[aria-label="Close"]');
    await expectToHold(async () => (await liveTracks()) === 0, "no live microphone with no session", 1_500);
    await app.click("[data-testid=talk-tap]");
    await pausedWithNothingLive("microphone-after-dictation");
  });
});
