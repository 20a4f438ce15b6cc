// Signing the real app in at the stand-in: a phone-code sign-in as the sign-in page makes it, its
// tokens stored in the page and the at-rest key derived, as the sign-in page does on success.
import type { StandinServer } from "../../../standins/server/server";
import { lastCode } from "../../signin/standinMessages";
import { reload } from "./reload";
import { call } from "./standinCalls";
import type { AppSession } from "./webDriver";

/** Answers the session's tokens; `region` is the country the sign-in page sends with the code. */
export async function signInAtStandin(standin: StandinServer, phone: string, region?: string): Promise<Tokens> {
  await call(`${standin.url}/auth/phone/start`, "POST", { phone });
  const code = await lastCode(standin, phone);
  const tokens = await call(`${standin.url}/auth/phone/verify`, "POST", { phone, code, ...(region ? { user_region: region } : {}) });
  return { access: String(tokens.access_token), refresh: String(tokens.refresh_token) };
}

/** The test hook the sign-in stores through. */
const kStoreHook = "window.__QUVO_TEST__?.memory";

export interface Tokens {
  access: string;
  refresh: string;
}

/**
 * Marks the first-run questions answered (and, unless `keepTour`, the talk screen's tour seen) and
 * reloads, so that neither covers the pages under test: the flags are read when the layout mounts.
 */
export async function skipFirstRun(app: AppSession, { keepTour = false } = {}): Promise<boolean> {
  const stored = await app.executeAsync<boolean>(
    `const [keepTour, done] = arguments;
     localStorage.setItem("quvo_onboarding_done", "1");
     if (!keepTour) localStorage.setItem("quvo_walkthrough_seen", "1");
     window.__QUVO_TEST__.memory.localStore.setMeta("onboarding_done", "1").then(() => done(true), () => done(false));`,
    keepTour,
  );
  await reload(app, kStoreHook);
  return stored;
}

export interface SignInOptions {
  /** Leave the first-run wizard to come up, as it does for a new person (default: answered). */
  keepFirstRun?: boolean;
  /** Leave the talk screen's first-run tour to come up once the wizard is answered (default: seen). */
  keepTour?: boolean;
}

/** Stores the tokens as the sign-in page does and derives the at-rest key from them. Needs the memory
 * test hook (the test build's). Rejects when the page cannot take the tokens. */
export async function storeSignIn(app: AppSession, tokens: Tokens, options: SignInOptions = {}): Promise<void> {
  await app.waitFor(() => app.execute<boolean>(`return Boolean(${kStoreHook})`), "the store's test hook");
  if (!options.keepFirstRun && !(await skipFirstRun(app, { keepTour: options.keepTour }))) throw new Error("the first-run flag was not stored");
  const outcome = await app.executeAsync<true | { error: string }>(
    `const [access, refresh, done] = arguments;
     localStorage.setItem("quvo_token", access);
     localStorage.setItem("quvo_refresh_token", refresh);
     window.dispatchEvent(new Event("storage"));
     window.__QUVO_TEST__.memory.deriveCipherKey(access).then(() => done(true), (e) => done({ error: String(e) }));`,
    tokens.access,
    tokens.refresh,
  );
  if (outcome !== true) throw new Error(`the page did not take the sign-in: ${outcome.error}`);
}

export async function signInApp(app: AppSession, standin: StandinServer, phone: string): Promise<void> {
  await storeSignIn(app, await signInAtStandin(standin, phone));
}
