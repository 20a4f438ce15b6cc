// Drives the real app through WebKitWebDriver: starts the driver, opens a session whose browser is
// our test program (started with --automation) and runs scripts inside the app's own page.
import { spawn, type ChildProcess } from "node:child_process";
import { rmSync } from "node:fs";
import { createServer } from "node:net";
import path from "node:path";
import { descendants, findProcess } from "../../bench/processes";
import { endProcessesOfHome, makeHome } from "./appHome";

const root = path.resolve(import.meta.dirname, "../../..");
/** The program built for the checks: the shipped one with the test build's page and test-only switches. */
export const appBinary = path.join(root, "build/bin/quvo_for_tests");
/** The test build of the front end, which the test program embeds. */
export const testBuildDist = path.join(root, "dist-test");
/** The program as shipped, which no test switch reaches. */
export const shippedAppBinary = path.join(root, "build/bin/quvo");
/** What the driver starts in the program's place: the program, and a last line saying how it ended. */
const exitReporter = path.join(import.meta.dirname, "reportExit.sh");
/** The start of that line. */
const kEndedLine = "[e2e] the app ";

/** A command met an app that has ended: no use trying again. */
export class AppEnded extends Error {}

async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      server.close(() => (typeof address === "object" && address ? resolve(address.port) : reject(new Error("no port"))));
    });
  });
}

async function waitFor<T>(probe: () => Promise<T | undefined>, timeoutMs: number, what: string): Promise<T> {
  const end = Date.now() + timeoutMs;
  let lastError: unknown;
  while (Date.now() < end) {
    try {
      const value = await probe();
      if (value !== undefined) return value;
    } catch (error) {
      if (error instanceof AppEnded) throw error;
      lastError = error;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}${lastError ? `: ${String(lastError)}` : ""}`);
}

/** The app's environment in tests: its own home, and an update feed and model hub on loopback that answer nothing. */
export function appEnvironment(home: string): Record<string, string> {
  return {
    HOME: home,
    XDG_DATA_HOME: path.join(home, "data"),
    QUVO_UPDATE_FEED: "http://127.0.0.1:9/latest.json",
    QUVO_MODEL_HUB: "http://127.0.0.1:9/hub",
  };
}

/** The driver and what it started, as they are now. */
function processTree(driver: ChildProcess): number[] {
  return driver.pid ? descendants(driver.pid) : [];
}

/** Ends the driver and waits until the app and every process it started in `home` are gone, killing
 * what lingers. `known` are the processes there were before the session ended. */
async function endProcessTree(driver: ChildProcess, home: string, known = processTree(driver)): Promise<void> {
  driver.kill();
  await endProcessesOfHome(home, known, driver.pid);
}

export interface AppOptions {
  /** Extra arguments after --automation. */
  args?: string[];
  /** False starts the app without --automation, which must then refuse to be driven. */
  automation?: boolean;
  /** How long the driver may take to bring the app under automation; 60 s unless given. */
  sessionLimitMs?: number;
  /** Extra environment for the app (server addresses, tool folders). */
  env?: Record<string, string>;
  /** A home folder to reuse across launches (local storage, the database); a fresh one otherwise. */
  home?: string;
  /** Another WebKitGTK host to drive in place of the app (the benchmarks' minimal host). */
  binary?: string;
}

export class AppSession {
  private constructor(
    private readonly base: string,
    private readonly driver: ChildProcess,
    private readonly binary: string,
    readonly home: string,
    private readonly ownsHome: boolean,
    /** The app's standard error, line by line, as it arrives. */
    readonly log: string[],
  ) {}

  static async start(options: AppOptions = {}): Promise<AppSession> {
    const port = await freePort();
    const binary = options.binary ?? appBinary;
    const home = options.home ?? makeHome();
    const driver = spawn("WebKitWebDriver", [`--port=${port}`], {
      env: { ...process.env, ...appEnvironment(home), ...options.env },
      stdio: ["ignore", "ignore", "pipe"],
    });
    const log: string[] = [];
    let partial = "";
    driver.stderr?.setEncoding("utf8");
    driver.stderr?.on("data", (chunk: string) => {
      const lines = (partial + chunk).split("\n");
      partial = lines.pop() ?? "";
      for (const line of lines) if (!/^dbus-daemon|^SpiRegistry/.test(line)) log.push(line);
    });
    const base = `http://127.0.0.1:${port}`;
    await waitFor(async () => ((await fetch(`${base}/status`)).ok ? true : undefined), 10_000, "WebKitWebDriver");
    let response: Response;
    try {
      response = await fetch(`${base}/session`, {
        method: "POST",
        signal: AbortSignal.timeout(options.sessionLimitMs ?? 60_000),
        headers: { "content-type": "application/json" },
      body: JSON.stringify({
        capabilities: {
          alwaysMatch: {
            "webkitgtk:browserOptions": {
              binary: exitReporter,
              args: [binary, ...(options.automation === false ? [] : ["--automation"]), ...(options.args ?? [])],
            },
            },
          },
        }),
      });
    } catch (error) {
      // Tells an app that is up but cannot be driven from one that did not start or has ended.
      const isOurs = driver.pid !== undefined && findProcess(binary, driver.pid) !== undefined;
      const state = isOurs ? "running" : "not running";
      await endProcessTree(driver, home);
      const said = log.slice(-10).join("\n");
      throw new Error(`cannot start the app under WebKitWebDriver (the app was ${state}): ${String(error)}${said ? `\n${said}` : ""}`);
    }
    const body = (await response.json()) as { value: { sessionId?: string; message?: string } };
    if (!response.ok || !body.value.sessionId) {
      await endProcessTree(driver, home);
      throw new Error(`cannot start the app under WebKitWebDriver: ${body.value.message ?? response.status}`);
    }
    const session = new AppSession(`${base}/session/${body.value.sessionId}`, driver, binary, home, options.home === undefined, log);
    await session.waitFor(() => session.execute<boolean>("return document.readyState === 'complete'"), "the page to load");
    return session;
  }

  private async command<T>(method: string, route: string, payload?: unknown): Promise<T> {
    const response = await fetch(`${this.base}${route}`, {
      method,
      headers: { "content-type": "application/json" },
      body: payload === undefined ? undefined : JSON.stringify(payload),
    });
    const body = (await response.json()) as { value: T & { error?: string; message?: string } };
    if (!response.ok) {
      const said = `${route}: ${body.value.error ?? ""} ${body.value.message ?? ""}`;
      throw (await this.ended(said, body.value.error === "invalid session id")) ?? new Error(said);
    }
    return body.value;
  }

  /**
   * The app's end, with its last words, once it has ended; undefined while it runs. A lost session
   * waits a moment for the line that says how it ended, which comes after the driver has noticed.
   */
  private async ended(said: string, sessionLost: boolean): Promise<AppEnded | undefined> {
    const end = Date.now() + (sessionLost ? 5000 : 0);
    let how = this.log.find((line) => line.startsWith(kEndedLine));
    while (!how && Date.now() < end) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      how = this.log.find((line) => line.startsWith(kEndedLine));
    }
    if (!how && !sessionLost) return undefined;
    how ??= this.driver.exitCode !== null || this.driver.signalCode !== null
      ? `the driver ended (${this.driver.signalCode ?? `status ${this.driver.exitCode}`}) and lost the session`
      : `the driver lost the session while the app's process was ${this.isAppRunning() ? "still running" : "gone"}`;
    const last = this.log.filter((line) => !line.startsWith(kEndedLine)).slice(-20).join("\n");
    return new AppEnded(`${said}: ${how}; its last output:\n${last}`);
  }

  /** How long an async script may run before the driver gives up on it (WebDriver's default: 30 s). */
  async setScriptTimeout(ms: number): Promise<void> {
    await this.command("POST", "/timeouts", { script: ms });
  }

  /** Runs a synchronous script in the page; `args` arrive as `arguments`. */
  execute<T>(script: string, ...args: unknown[]): Promise<T> {
    return this.command<T>("POST", "/execute/sync", { script, args });
  }

  /** Runs an async script; it finishes by calling `arguments[arguments.length - 1]`. */
  executeAsync<T>(script: string, ...args: unknown[]): Promise<T> {
    return this.command<T>("POST", "/execute/async", { script, args });
  }

  /** Calls a native command from inside the page: {ok, value} or {ok: false, error}. */
  invoke(cmd: string, args: Record<string, unknown> = {}): Promise<{ ok: boolean; value?: unknown; error?: unknown }> {
    return this.executeAsync(
      `const [cmd, args, done] = arguments;
       window.__QUVO_IPC__.invoke(cmd, args).then(
         (value) => done({ ok: true, value: value instanceof ArrayBuffer ? Array.from(new Uint8Array(value)) : value }),
         (error) => done({ ok: false, error }));`,
      cmd,
      args,
    );
  }

  /** The text of the open script dialog (alert, confirm, prompt). */
  alertText(): Promise<string> {
    return this.command<string>("GET", "/alert/text");
  }

  /** Answers the open script dialog as OK (accept) or Cancel. */
  async answerAlert(accept: boolean): Promise<void> {
    await this.command("POST", accept ? "/alert/accept" : "/alert/dismiss", {});
  }

  /** The id of the first element the CSS selector finds; rejects when there is none. */
  async findElement(selector: string): Promise<string> {
    const found = await this.command<Record<string, string>>("POST", "/element", { using: "css selector", value: selector });
    const id = Object.values(found)[0];
    if (!id) throw new Error(`no element for ${selector}`);
    return id;
  }

  /** A real click, with the user gesture a script's click lacks (clipboard writes need one). */
  async click(selector: string): Promise<void> {
    await this.command("POST", `/element/${await this.findElement(selector)}/click`, {});
  }

  /** Types into the element as a user would; "\uE007" is Enter. */
  async type(selector: string, text: string): Promise<void> {
    await this.command("POST", `/element/${await this.findElement(selector)}/value`, { text });
  }

  /** Presses the keys together as a user does (held in order, let go in reverse) on the focused
   * element; "\uE009" is Control, "\uE00C" Escape. */
  async pressKeys(...keys: string[]): Promise<void> {
    const actions = [...keys.map((value) => ({ type: "keyDown", value })), ...[...keys].reverse().map((value) => ({ type: "keyUp", value }))];
    await this.command("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
    await this.command("DELETE", "/actions");
  }

  /** Presses a key and keeps it down until `releaseKeys`. */
  async holdKey(value: string): Promise<void> {
    await this.command("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions: [{ type: "keyDown", value }] }] });
  }

  /** Lets go of every key still held. */
  async releaseKeys(): Promise<void> {
    await this.command("DELETE", "/actions");
  }

  /** A PNG of the app's window as it is drawn now. */
  async screenshot(): Promise<Buffer> {
    return Buffer.from(await this.command<string>("GET", "/screenshot"), "base64");
  }

  async setWindowSize(width: number, height: number): Promise<void> {
    await this.command("POST", "/window/rect", { width, height });
  }

  url(): Promise<string> {
    return this.command<string>("GET", "/url");
  }

  navigate(url: string): Promise<unknown> {
    return this.command("POST", "/url", { url });
  }

  async waitFor<T>(probe: () => Promise<T | undefined | null | false>, what: string, timeoutMs = 15_000): Promise<T> {
    return waitFor(async () => {
      const value = await probe();
      return value === null || value === false ? undefined : value;
    }, timeoutMs, what);
  }

  private isAppRunning(): boolean {
    return this.driver.pid !== undefined && findProcess(this.binary, this.driver.pid) !== undefined;
  }

  /** The shell's own process (not its web processes), as the driver started it. */
  shellPid(): number {
    const pid = this.driver.pid === undefined ? undefined : findProcess(this.binary, this.driver.pid);
    if (pid === undefined) {
      throw new Error("the app's process is not running under this session");
    }
    return pid;
  }

  /**
   * Ends the session and waits until the app's process is gone: a process left running would keep
   * the single-instance name, and the next launch would hand itself over to it and exit.
   */
  async stop(): Promise<void> {
    const running = processTree(this.driver);
    try {
      await fetch(this.base, { method: "DELETE", signal: AbortSignal.timeout(5000) });
    } catch {
      // the driver may already be gone
    }
    await endProcessTree(this.driver, this.home, running);
    if (this.ownsHome) rmSync(this.home, { recursive: true, force: true });
  }
}
