// Debian's Chromium started as a user starts a web app, an app window (`--app=URL`) with a fresh
// profile, and reachable over its DevTools port so the page can be asked what it measured.
import { spawn, type ChildProcess } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium, type Browser, type Page } from "playwright-core";
import { kChromiumFlags, kChromiumPath } from "../browser/chromium";
import { descendants, waitForEnd } from "./processes";

export interface ChromiumAppWindow {
  pid: number;
  page: Page;
  close(): Promise<void>;
}

async function waitFor<T>(probe: () => T | undefined, what: string, timeoutMs = 20_000): Promise<T> {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    const value = probe();
    if (value !== undefined) return value;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`timed out waiting for ${what}`);
}

// Chromium writes the port it chose into the profile once DevTools listens.
function devToolsPort(profile: string): number | undefined {
  try {
    const port = Number(readFileSync(path.join(profile, "DevToolsActivePort"), "utf8").split("\n")[0]);
    return port > 0 ? port : undefined;
  } catch {
    return undefined;
  }
}

function pageAt(browser: Browser, url: string): Page | undefined {
  return browser.contexts().flatMap((context) => context.pages()).find((page) => page.url().startsWith(url));
}

/**
 * A window of the app's size, not headless, with its GPU process on (software GL under Xvfb), so that
 * it has WebGL as the app has: the same flags as the browser tests otherwise. `profile` names a profile
 * folder to reuse (a warm start), which is left in place; without it a fresh one is made and removed.
 */
export async function openChromiumAppWindow(url: string, reused?: string): Promise<ChromiumAppWindow> {
  const profile = reused ?? mkdtempSync(path.join(tmpdir(), "quvo-chromium-app-"));
  // A reused profile still names the port of its last run, which nobody listens on any more.
  rmSync(path.join(profile, "DevToolsActivePort"), { force: true });
  const flags = [
    ...kChromiumFlags.filter((flag) => flag !== "--headless" && flag !== "--disable-gpu"),
    "--window-size=1280,900",
    "--ignore-gpu-blocklist",
  ];
  const child: ChildProcess = spawn(
    kChromiumPath,
    [...flags, `--user-data-dir=${profile}`, "--remote-debugging-port=0", `--app=${url}`],
    { stdio: "ignore" },
  );
  // Chromium's processes write into the profile until they end: it is removed (or reused) only after.
  const stop = async () => {
    const processes = child.pid === undefined ? [] : descendants(child.pid);
    child.kill();
    await waitForEnd(processes);
    if (reused === undefined) rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  };
  try {
    if (child.pid === undefined) throw new Error(`cannot start ${kChromiumPath}`);
    const port = await waitFor(() => devToolsPort(profile), "Chromium's DevTools port");
    const browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`);
    const page = await waitFor(() => pageAt(browser, url), "the app window's page");
    return {
      pid: child.pid,
      page,
      close: async () => {
        await browser.close();
        await stop();
      },
    };
  } catch (error) {
    await stop();
    throw error;
  }
}
