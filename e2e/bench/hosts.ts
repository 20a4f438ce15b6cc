// The three hosts of the built front end that `make bench` compares, launched alike and driven
// through one interface: the app, the minimal WebKitGTK host (the engine's floor) and Chromium as an
// app window (the browser a user would otherwise run the page in).
import path from "node:path";
import { AppSession, appBinary, type AppOptions } from "../native/drive/webDriver";
import { openChromiumAppWindow } from "./chromiumAppWindow";

export const kMinimalHostBinary = path.resolve(path.dirname(appBinary), "quvo_minimal_host");

/** The route every host shows: the app's home, the talk screen. */
export const kRoute = "/talk";

export interface RunningHost {
  pid: number;
  /** The host's standard error line by line (the WebKitGTK hosts' traced page calls); empty for Chromium. */
  log: readonly string[];
  /** Runs the body of an async function of `input` in the page and answers its result. */
  run<T>(body: string, input?: unknown): Promise<T>;
  close(): Promise<void>;
}

export type HostName = "app" | "minimal host" | "Chromium";

function driven(session: AppSession): RunningHost {
  return {
    pid: session.shellPid(),
    log: session.log,
    run: <T>(body: string, input?: unknown) =>
      session.executeAsync<T>(
        `const [input, done] = arguments;
         (async () => { ${body} })().then(done, (error) => done({ error: String(error) }));`,
        input ?? null,
      ),
    close: () => session.stop(),
  };
}

/** Both WebKitGTK hosts trace the calls they receive, so that round trips are timed on their side. */
const kTracedCalls = { QUVO_TRACE_PAGE_CALLS: "1" };

export interface LaunchOptions {
  /** A profile folder (the WebKitGTK hosts' home) to reuse: a warm start. Fresh when left out. */
  profile?: string;
}

// Thousands of sequential bridge calls in one script outlast WebDriver's default 30 s for a script.
const kScriptLimitMs = 300_000;

async function drivenSession(options: AppOptions): Promise<AppSession> {
  const session = await AppSession.start(options);
  try {
    await session.setScriptTimeout(kScriptLimitMs);
  } catch (error) {
    await session.stop();
    throw error;
  }
  return session;
}

export async function launch(host: HostName, siteUrl: string, options: LaunchOptions = {}): Promise<RunningHost> {
  const home = options.profile === undefined ? {} : { home: options.profile };
  switch (host) {
    case "app":
      return driven(await drivenSession({ ...home, env: kTracedCalls }));
    case "minimal host":
      return driven(await drivenSession({ ...home, binary: kMinimalHostBinary, args: [kRoute], env: kTracedCalls }));
    case "Chromium": {
      const window = await openChromiumAppWindow(`${siteUrl}${kRoute}`, options.profile);
      await window.page.waitForFunction(() => performance.getEntriesByName("quvo:first-script").length > 0);
      return {
        pid: window.pid,
        log: [],
        run: <T>(body: string, input?: unknown) =>
          window.page.evaluate(`(async (input) => { ${body} })(${JSON.stringify(input ?? null)})`) as Promise<T>,
        close: () => window.close(),
      };
    }
  }
}
