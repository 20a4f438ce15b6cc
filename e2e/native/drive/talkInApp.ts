// What the talk suites of the real app share: a phone sign-in at the stand-in, the page signed in with
// its at-rest key, typed turns through the talk test hook, and the app's own database file.
import { chmodSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import type { TypedTurn } from "../../../web/talk/session/testHook";
import { kMockCaptureEnv } from "../../media/fakeMicrophone";
import { storeSignIn, signInAtStandin } from "./appSignIn";
import { launchAppAtStandin, type AppAtStandin, type LaunchOptions } from "./launchApp";
import { AppEnded, type AppSession } from "./webDriver";

const root = path.resolve(import.meta.dirname, "../../..");

export type Outcome<T> = T | { error: string };

export type { Tokens } from "./appSignIn";

/** How the talk suites launch the app: replies streamed at a pace a turn can be caught in, and the talk
 * and store hooks there. */
export const kTalkLaunch = {
  standinSettings: { streamDelayMs: 10 },
  testHooks: true,
  hooks: ["talk", "memory"],
} as const satisfies LaunchOptions & { standinSettings: object };

/** Goes to "/talk" and waits until the talk screen shows. */
export async function openTalkScreen(app: AppSession): Promise<void> {
  await app.navigate(new URL("/talk", await app.url()).href);
  await app.waitFor(
    () => app.execute<boolean>('const s = document.querySelector("[data-testid=talk-screen]"); return Boolean(s && !s.hidden)'),
    "the talk screen",
  );
}

/** The voice state the header's pill shows ("idle", "listening", "thinking", "speaking"). */
export function shownVoiceState(app: AppSession): Promise<string> {
  return app.execute<string>('return document.querySelector("[data-testid=voice-state-dot]")?.dataset.state ?? ""');
}

/** Waits until the pill shows one of `states`. */
export async function waitForVoiceState(app: AppSession, states: readonly string[], timeoutMs = 20_000): Promise<void> {
  let shown = "";
  try {
    await app.waitFor(async () => states.includes((shown = await shownVoiceState(app))), `the voice state ${states.join(" or ")}`, timeoutMs);
  } catch (error) {
    if (error instanceof AppEnded) throw error;
    const pill = await app.execute<string>('return document.querySelector("[data-testid=voice-pill]")?.textContent ?? ""').catch(() => "");
    throw new Error(`${String(error)} (the pill shows ${shown || "no state"}, "${pill}")`);
  }
}

/** The environment of a launch whose system voice finishes at once, its tools in `home`: for suites about
 * the reply, not the speaking of it. */
export function silentVoiceEnv(home: string): Record<string, string> {
  const tools = path.join(home, "tools");
  mkdirSync(tools, { recursive: true });
  writeFileSync(path.join(tools, "say"), "#!/bin/sh\nexit 0\n");
  chmodSync(path.join(tools, "say"), 0o755);
  return { QUVO_TOOLS_DIR: tools };
}

export function databaseFile(home: string): string {
  const { identifier } = JSON.parse(readFileSync(path.join(root, "manifest/app.json"), "utf8")) as { identifier: string };
  return path.join(home, "data", identifier, "quvo.db");
}

export { signInAtStandin as signIn, storeSignIn as signInPage } from "./appSignIn";

/** The app at a fresh stand-in with the mock capture devices, 1280×800, signed in by `phone` from
 * `region`, on the talk screen. */
export async function launchSignedInTalkApp(phone: string, region: string): Promise<AppAtStandin> {
  const talkApp = await launchAppAtStandin({ ...kTalkLaunch, env: kMockCaptureEnv });
  try {
    await talkApp.app.setWindowSize(1280, 800);
    await storeSignIn(talkApp.app, await signInAtStandin(talkApp.standin, phone, region));
    await openTalkScreen(talkApp.app);
  } catch (error) {
    await talkApp.stop();
    throw error;
  }
  return talkApp;
}

/** A typed turn, from the words to its end. It may outlive a script's time limit, so it is polled. */
export async function typedTurn(app: AppSession, text: string, timeoutMs = 120_000): Promise<TypedTurn> {
  await app.execute(
    `window.__turn = null;
     window.__QUVO_TEST__.talk.typedTurn(arguments[0]).then(
       (result) => { window.__turn = result; },
       (error) => { window.__turn = { error: String(error) }; });
     return true;`,
    text,
  );
  const outcome = await app.waitFor(
    () => app.execute<Outcome<TypedTurn> | null>("return window.__turn ?? null"),
    `the typed turn "${text}" to end`,
    timeoutMs,
  );
  if ("error" in outcome) throw new Error(`the turn failed: ${outcome.error}`);
  return outcome;
}
