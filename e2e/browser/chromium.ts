// Debian's Chromium for the browser-host checks, driven by playwright-core: headless, with no network
// of its own (updates, sync, QUIC probes) and a fresh profile every time.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium, type BrowserContext } from "playwright-core";

export const kChromiumPath = process.env.CHROMIUM ?? "/usr/bin/chromium";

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

/** `extraArgs` adds flags such as fake media devices or the software WebGL renderer. */
export async function launchChromium(extraArgs: string[] = []): Promise<ChromiumSession> {
  const profile = mkdtempSync(path.join(tmpdir(), "quvo-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: kChromiumPath,
    headless: true,
    args: [...kChromiumFlags, ...extraArgs],
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
