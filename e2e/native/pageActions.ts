// What the page tests do in the real app, as a person would: read the page's text, find controls by
// what they say, type into fields, reach a route, and take a picture of the window.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { defaultOptions } from "../../standins/server/options";
import { startStandin, type StandinServer } from "../../standins/server/server";
import { signInAtStandin, storeSignIn, type SignInOptions } from "./appSignIn";
import { afterAll, beforeAll } from "vitest";
import { AppSession } from "./webDriver";

export { reload, skipFirstRun } from "./appSignIn";
export { call } from "./standinCalls";

// The page's own text (as written, before any upper-casing style).
export const pageText = (app: AppSession) => app.execute<string>("return document.body.textContent");

export function clickByText(app: AppSession, selector: string, text: string): Promise<boolean> {
  return app.execute<boolean>(
    `const [selector, text] = arguments;
     const target = [...document.querySelectorAll(selector)].find((e) => e.textContent.trim() === text || e.getAttribute("aria-label") === text);
     if (!target) return false;
     target.click();
     return true;`,
    selector,
    text,
  );
}

// React listens for the input event and reads the value through the element's own setter.
export function fill(app: AppSession, selector: string, value: string): Promise<boolean> {
  return app.execute<boolean>(
    `const [selector, value] = arguments;
     const field = document.querySelector(selector);
     if (!field) return false;
     const setter = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(field), "value").set;
     setter.call(field, value);
     field.dispatchEvent(new Event("input", { bubbles: true }));
     return true;`,
    selector,
    value,
  );
}

// The window's picture trails the page by a few frames: let it paint what the page now holds.
export async function shoot(app: AppSession, folder: string | undefined, name: string, scrollTo?: string): Promise<void> {
  if (!folder) return;
  await app.executeAsync(
    `const [text, done] = arguments;
     if (text) [...document.querySelectorAll("h2")].find((h) => h.textContent === text)?.scrollIntoView();
     requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 500)));`,
    scrollTo ?? "",
  );
  writeFileSync(path.join(folder, `${name}.png`), await app.screenshot());
}

/** Navigates as the shell's menus do and waits for the page to show `ready`. */
export async function visit(app: AppSession, route: string, ready: string, onFailure?: () => Promise<void>): Promise<void> {
  const answer = await app.invoke("plugin:event|emit", { event: "quvo://navigate", payload: route });
  if (!answer.ok) throw new Error(`navigating to ${route} was refused`);
  try {
    await app.waitFor(async () => (await pageText(app)).includes(ready), `${route} to show "${ready}"`, 20_000);
  } catch (error) {
    await onFailure?.();
    throw new Error(`${String(error)}; the page shows: ${(await pageText(app)).slice(0, 400)}`);
  }
}

export function meta(app: AppSession, key: string): Promise<string> {
  return app.executeAsync<string>(
    `const [key, done] = arguments;
     window.__QUVO_TEST__.memory.localStore.getMeta(key).then(done, (e) => done("error: " + e));`,
    key,
  );
}

export interface SignedInApp {
  standin: StandinServer;
  app: AppSession;
}

/** A fresh stand-in, a person signed in there by phone, and the app against it holding their session. */
export async function startSignedInApp(
  phone: string,
  env: Record<string, string> = {},
  options: SignInOptions = {},
): Promise<SignedInApp> {
  const standin = await startStandin({ ...defaultOptions(), streamDelayMs: 0 }, { log: () => {} });
  const tokens = await signInAtStandin(standin, phone);
  const app = await AppSession.start({
    env: { QUVO_API_BASE: standin.url, QUVO_API_BASE_2: `${standin.url}/second`, ...env },
  });
  await storeSignIn(app, tokens, options);
  return { standin, app };
}

/**
 * One stand-in and one signed-in app for a whole describe block: started before its tests (with the
 * screenshot folder made when QUVO_E2E_SHOTS names one), handed to `started`, and ended after them.
 */
export function withSignedInApp(
  phone: string,
  started: (suite: SignedInApp) => void,
  env: Record<string, string> = {},
  options: SignInOptions = {},
): void {
  let suite: SignedInApp | undefined;
  beforeAll(async () => {
    const shots = process.env.QUVO_E2E_SHOTS;
    if (shots) mkdirSync(shots, { recursive: true });
    suite = await startSignedInApp(phone, env, options);
    started(suite);
  }, 180_000);
  afterAll(async () => {
    await suite?.app.stop();
    await suite?.standin.close();
  });
}
