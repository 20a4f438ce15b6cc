// The one way the suites start the real app: the test program, pointed at a stand-in when there is one,
// waiting for its test hooks when asked, and signed in there when a phone is given.
import { afterAll, beforeAll } from "vitest";
import type { StandinOptions } from "../../../standins/server/options";
import type { StandinServer } from "../../../standins/server/server";
import { makeHome, removeHome } from "./appHome";
import { signInAtStandin, storeSignIn, type SignInOptions } from "./appSignIn";
import { startTestStandin } from "./testStandin";
import { AppSession, appBinary, type AppOptions } from "./webDriver";

// The executable the suites drive: the test program, whose page carries the test-only hooks and routes.
export const kAppUnderTest = { binary: appBinary };

/** A page-side test hook a launch can wait for (window.__QUVO_TEST__.<name>). */
export type TestHook = "memory" | "talk";

export interface LaunchOptions extends Omit<AppOptions, "binary"> {
  /** The stand-in that answers for both of the app's servers. */
  standin?: StandinServer;
  /** The launch resolves once the test hooks named by `hooks` are there. */
  testHooks?: boolean;
  /** The hooks to wait for; the store's unless given. */
  hooks?: readonly TestHook[];
  /** Signs this phone in at the stand-in (`region` as the sign-in page sends it) and hands the page the
   * session through the test hooks. */
  signIn?: { phone: string; region?: string } & SignInOptions;
}

/** The app's server addresses for a stand-in, as the shell reads them. */
function standinEnvironment(url: string): Record<string, string> {
  return { QUVO_API_BASE: url, QUVO_API_BASE_2: `${url}/second` };
}

async function waitForHooks(app: AppSession, hooks: readonly TestHook[]): Promise<void> {
  await app.waitFor(
    () => app.execute<boolean>("return arguments[0].every((name) => Boolean(window.__QUVO_TEST__?.[name]))", hooks),
    `the test hooks ${hooks.join(" and ")}`,
  );
}

export async function launchApp(options: LaunchOptions = {}): Promise<AppSession> {
  const { standin, signIn, hooks = ["memory"], testHooks: askedForHooks, ...appOptions } = options;
  const testHooks = askedForHooks === true || signIn !== undefined;
  if (signIn && !standin) throw new Error("signing in needs a stand-in");
  const app = await AppSession.start({
    ...appOptions,
    binary: kAppUnderTest.binary,
    env: { ...(standin ? standinEnvironment(standin.url) : {}), ...options.env },
  });
  try {
    if (testHooks) await waitForHooks(app, hooks);
    if (signIn && standin) await storeSignIn(app, await signInAtStandin(standin, signIn.phone, signIn.region), signIn);
  } catch (error) {
    await app.stop();
    throw error;
  }
  return app;
}

export interface AppAtStandin {
  standin: StandinServer;
  app: AppSession;
  /** The app's home folder, which `stop` removes unless the suite gave it. */
  home: string;
  stop(): Promise<void>;
}

/** A fresh stand-in and the app launched against it; `standinSettings` adjusts the stand-in. */
export async function launchAppAtStandin(
  options: Omit<LaunchOptions, "standin"> & { standinSettings?: Partial<StandinOptions> } = {},
): Promise<AppAtStandin> {
  const { standinSettings, ...launch } = options;
  const standin = await startTestStandin(standinSettings);
  const home = launch.home ?? makeHome();
  let app: AppSession;
  try {
    app = await launchApp({ ...launch, home, standin });
  } catch (error) {
    await standin.close();
    if (!launch.home) await removeHome(home);
    throw error;
  }
  return {
    standin,
    app,
    home,
    async stop() {
      await app.stop();
      await standin.close();
      if (!launch.home) await removeHome(home);
    },
  };
}

/**
 * One stand-in and one signed-in app for a whole describe block: launched before its tests, handed to
 * `started`, and ended after them.
 */
export function withSignedInApp(
  phone: string,
  started: (suite: AppAtStandin) => void,
  options: Omit<LaunchOptions, "standin" | "signIn"> & SignInOptions = {},
): void {
  let suite: AppAtStandin | undefined;
  beforeAll(async () => {
    const { keepFirstRun, keepTour, ...launch } = options;
    suite = await launchAppAtStandin({ ...launch, signIn: { phone, keepFirstRun, keepTour } });
    started(suite);
  }, 180_000);
  afterAll(async () => {
    await suite?.stop();
  });
}
