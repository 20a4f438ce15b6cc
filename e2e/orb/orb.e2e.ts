// The orb drawn by the real engines: WebKitGTK inside the app and Debian's Chromium.
import { afterAll, describe, expect, it } from "vitest";
import { orbFragmentShader, orbVertexShader } from "../../web/orb/orbShaders";
import { launchChromium } from "../browser/chromium";
import { serveBuiltSite } from "../browser/staticSite";
import { launchApp } from "../native/drive/launchApp";
import type { AppSession } from "../native/drive/webDriver";
import { CHROMIUM_WEBGL_FLAGS, checkOrbPage, judgeOrbProbe } from "./checkOrb";
import { orbProbeExpression, type OrbProbeResult } from "./orbProbe";

describe("the orb in the app", () => {
  let app: AppSession | undefined;
  afterAll(async () => {
    await app?.stop();
  });

  it("renders centred, at its size and green with the default colour", async () => {
    app = await launchApp({ testHooks: true });
    await app.execute("location.href = '/__test/orb'; return true;");
    await app.waitFor(async () => (await app!.execute<boolean>("return !!document.querySelector('[data-orb-check] canvas')")) || undefined, "the orb's canvas");
    const result = await app.executeAsync<OrbProbeResult>(
      `const done = arguments[arguments.length - 1];
       (${orbProbeExpression(orbVertexShader, orbFragmentShader, 30)}).then(done, (e) => done({ error: String(e) }));`,
    );
    const check = judgeOrbProbe(result, []);
    expect(check.faults).toEqual([]);
  });
});

describe("the orb in Chromium", () => {
  it("renders centred, at its size and green with the default colour", async () => {
    const site = await serveBuiltSite();
    const browser = await launchChromium(CHROMIUM_WEBGL_FLAGS);
    try {
      const page = await browser.context.newPage();
      const errors: string[] = [];
      page.on("console", (message) => {
        if (message.type() === "error") errors.push(message.text());
      });
      await page.goto(`${site.url}/__test/orb`);
      await page.waitForSelector("[data-orb-check] canvas");
      const check = await checkOrbPage(page, errors);
      expect(check.faults).toEqual([]);
    } finally {
      await browser.close();
      await site.close();
    }
  });
});
