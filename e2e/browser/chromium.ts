// Debian's Chromium for the browser-host checks: headless, quiet, and with a fresh profile every time.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium, type BrowserContext } from "playwright-core";

export const kChromiumPath = process.env.CHROMIUM ?? "/usr/bin/chromium";

// No network of its own (updates, sync, QUIC probes): the page talks to 127.0.0.1 only.
export const kChromiumFlags = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

export interface ChromiumSession {
  context: BrowserContext;
  close(): Promise<void>;
}

/** The profile is a new folder, removed again on close. */
export async function launchChromium(): Promise<ChromiumSession> {
  const profile = mkdtempSync(path.join(tmpdir(), "quvo-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: kChromiumPath,
    headless: true,
    args: kChromiumFlags,
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
