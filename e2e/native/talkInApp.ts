// What the talk suites of the real app share: a phone sign-in at the stand-in, the page signed in with
// its at-rest key, typed turns through the talk test hook, and the app's own database file.
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { defaultOptions } from "../../standins/server/options";
import { startStandin, type StandinServer } from "../../standins/server/server";
import type { TypedTurn } from "../../web/talk/testHook";
import { AppSession } from "./webDriver";

const root = path.resolve(import.meta.dirname, "../..");

export type Outcome<T> = T | { error: string };

export type { Tokens } from "./appSignIn";

export interface TalkApp {
  standin: StandinServer;
  app: AppSession;
  home: string;
  stop(): Promise<void>;
}

/**
 * A stand-in and the app against it in a home of its own, launched for tests, once its talk and store
 * hooks are there. `env` gives the launch's own settings and may prepare the home for them.
 */
export async function startTalkApp(env: (home: string) => Record<string, string> = () => ({})): Promise<TalkApp> {
  const standin = await startStandin({ ...defaultOptions(), streamDelayMs: 10 }, { log: () => {} });
  const home = mkdtempSync(path.join(tmpdir(), "quvo-e2e-talk-"));
  const app = await AppSession.start({
    home,
    env: { QUVO_API_BASE: standin.url, QUVO_API_BASE_2: `${standin.url}/second`, ...env(home) },
  });
  await app.waitFor(
    () => app.execute<boolean>("return Boolean(window.__QUVO_TEST__?.talk && window.__QUVO_TEST__?.memory)"),
    "the talk and store test hooks",
  );
  return {
    standin,
    app,
    home,
    async stop() {
      await app.stop();
      await standin.close();
      rmSync(home, { recursive: true, force: true });
    },
  };
}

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
  await app.waitFor(async () => states.includes(await shownVoiceState(app)), `the voice state ${states.join(" or ")}`, timeoutMs);
}

/** A screenshot of the app, also kept as `name`.png in QUVO_E2E_SHOTS when that is set. */
export async function shootApp(app: AppSession, name: string): Promise<Buffer> {
  const png = await app.screenshot();
  const shots = process.env.QUVO_E2E_SHOTS;
  if (shots) {
    mkdirSync(shots, { recursive: true });
    writeFileSync(path.join(shots, `${name}.png`), png);
  }
  return png;
}

export function databaseFile(home: string): string {
  const { identifier } = JSON.parse(readFileSync(path.join(root, "manifest/app.json"), "utf8")) as { identifier: string };
  return path.join(home, "data", identifier, "quvo.db");
}

export { signInAtStandin as signIn, storeSignIn as signInPage } from "./appSignIn";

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
