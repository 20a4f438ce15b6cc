// The fake microphones the talk loop's end-to-end runs rely on: each host hands the page a live
// microphone track that carries sound.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { launchChromium, type ChromiumSession } from "../browser/chromium";
import { serveBuiltSite, type StaticSite } from "../browser/staticSite";
import { launchApp } from "../native/drive/launchApp";
import type { AppSession } from "../native/drive/webDriver";
import { chromiumFakeMicrophoneFlags, kMockCaptureEnv, speechWav, type SpokenWav } from "./fakeMicrophone";
import { microphoneProbeExpression, type MicrophoneProbeResult } from "./microphoneProbe";

// Long enough for any start seen on a loaded machine; a healthy run hears the speech within a second or two.
const kListenLimitMs = 20_000;
const kSpeechLevel = 0.05;

describe("the fake microphone in Chromium", () => {
  let wav: SpokenWav;
  let site: StaticSite;
  let browser: ChromiumSession;

  beforeAll(async () => {
    wav = await speechWav("What is on my calendar today?");
    site = await serveBuiltSite();
    browser = await launchChromium(chromiumFakeMicrophoneFlags(wav.path));
  });
  afterAll(async () => {
    await browser?.close();
    await site?.close();
    wav?.remove();
  });

  it("plays espeak-ng's speech into a live track, without asking", async () => {
    const page = await browser.context.newPage();
    await page.goto(`${site.url}/signin`);
    const result = await page.evaluate<MicrophoneProbeResult>(microphoneProbeExpression(kSpeechLevel, kListenLimitMs));
    expect(result).toMatchObject({ readyState: "live", kind: "audio" });
    expect(result.peak).toBeGreaterThan(kSpeechLevel);
  });
});

describe("the mock microphone in the app", () => {
  let app: AppSession | undefined;
  afterAll(async () => {
    await app?.stop();
  });

  it("gives the page a live track that carries sound", async () => {
    app = await launchApp({ env: { ...kMockCaptureEnv } });
    const result = await app.executeAsync<MicrophoneProbeResult>(
      `const done = arguments[arguments.length - 1];
       (${microphoneProbeExpression(0, kListenLimitMs)}).then(done, (e) => done({ error: String(e) }));`,
    );
    expect(result).toMatchObject({ readyState: "live", kind: "audio" });
    expect(result.peak).toBeGreaterThan(0);
  });
});
