// The three hosts of the built front end that `make bench` compares, launched alike and driven
// through one interface: the app, the minimal WebKitGTK host (the engine's floor) and Chromium as an
// app window (the browser a user would otherwise run the page in).
import path from "node:path";
import { AppSession, appBinary } from "../native/webDriver";
import { openChromiumAppWindow } from "./chromiumAppWindow";
import { findProcess } from "./processes";

export const kMinimalHostBinary = path.resolve(path.dirname(appBinary), "quvo_minimal_host");

/** The route every host shows: the app's home, the talk screen. */
export const kRoute = "/talk";

export interface RunningHost {
  pid: number;
  /** Runs the body of an async function of `input` in the page and answers its result. */
  run<T>(body: string, input?: unknown): Promise<T>;
  close(): Promise<void>;
}

export type HostName = "app" | "minimal host" | "Chromium";

function driven(session: AppSession, binary: string): RunningHost {
  const pid = findProcess(binary);
  if (!pid) throw new Error(`the process of ${binary} was not found`);
  return {
    pid,
    run: <T>(body: string, input?: unknown) =>
      session.executeAsync<T>(
        `const [input, done] = arguments;
         (async () => { ${body} })().then(done, (error) => done({ error: String(error) }));`,
        input ?? null,
      ),
    close: () => session.stop(),
  };
}

export async function launch(host: HostName, siteUrl: string): Promise<RunningHost> {
  switch (host) {
    case "app":
      return driven(await AppSession.start(), appBinary);
    case "minimal host":
      return driven(await AppSession.start({ binary: kMinimalHostBinary, args: [kRoute] }), kMinimalHostBinary);
    case "Chromium": {
      const window = await openChromiumAppWindow(`${siteUrl}${kRoute}`);
      await window.page.waitForFunction(() => performance.getEntriesByName("quvo:first-script").length > 0);
      return {
        pid: window.pid,
        run: <T>(body: string, input?: unknown) =>
          window.page.evaluate(`(async (input) => { ${body} })(${JSON.stringify(input ?? null)})`) as Promise<T>,
        close: () => window.close(),
      };
    }
  }
}
