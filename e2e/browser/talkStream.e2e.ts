// The reply stream in Chromium: a page built from the front end plays one turn against the stand-in
// server, and the orb, the voice and the text it shows are judged here.
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { defaultOptions } from "../../standins/server/options";
import { startStandin, type StandinServer } from "../../standins/server/server";
import { emotionColors } from "../../web/talk";
import { launchChromium, type ChromiumSession } from "./chromium";
import { buildPage, serveFolder, type StaticSite } from "./staticSite";
import type { TalkStreamResult } from "./talkStreamPage/result";

describe("a streamed reply in the browser", () => {
  let standin: StandinServer;
  let site: StaticSite;
  let browser: ChromiumSession;
  let result: TalkStreamResult;
  const pageErrors: string[] = [];

  beforeAll(async () => {
    standin = await startStandin({ ...defaultOptions(), streamDelayMs: 5 }, { log: () => {} });
    site = await serveFolder(await buildPage(path.join(import.meta.dirname, "talkStreamPage")));
    browser = await launchChromium();
    const page = await browser.context.newPage();
    page.on("pageerror", (error) => pageErrors.push(error.message));
    await page.goto(`${site.url}/?api=${encodeURIComponent(standin.url)}`);
    await page.click("#run");
    await page.waitForFunction(() => window.talkStreamResult !== undefined, undefined, { timeout: 60_000 });
    const reported = await page.evaluate(() => window.talkStreamResult);
    if (!reported || !("outcome" in reported)) throw new Error(`the page failed: ${reported?.error ?? "no result"}`);
    result = reported;
  });

  afterAll(async () => {
    await browser?.close();
    await site?.close();
    await standin?.close();
  });

  it("reads the stand-in's reply to its end and shows it without any tag text", () => {
    expect(result.outcome).toBe("ended");
    expect(result.shownText).toBe(result.replyText);
    expect(result.shownText).toContain("Hello from the local Quvo stand-in server.");
    expect(result.shownText).toContain("Ask again and you will hear the same reply.");
    expect(result.shownText).not.toMatch(/\[|\]|shape:|emotion:|anim:/i);
    expect(pageErrors).toEqual([]);
  });

  it("tints the orb, changes its shape and starts and ends its animation, in the reply's order", () => {
    expect(result.orbPatches).toEqual([
      { colour: emotionColors.curious },
      { isDataViz: false, customPositions: null, shape: "star" },
      { animation: "pulse" },
      { animation: null },
    ]);
  });

  it("speaks the whole reply in pieces, each through the server's voice", () => {
    const words = (text: string) => text.split(/\s+/).filter((word) => word !== "");
    expect(result.spokenPieces.length).toBeGreaterThan(2);
    expect(words(result.spokenPieces.join(" "))).toEqual(words(result.replyText));
    expect(result.audioBytes).toHaveLength(result.spokenPieces.length);
    expect(result.audioBytes.every((bytes) => bytes > 44)).toBe(true);
    expect(result.loudestLevel).toBeGreaterThanOrEqual(0.25);
    const speechRequests = standin.requestLog.list().filter((request) => request.method === "POST" && request.path === "/tts-free");
    expect(speechRequests.map((request) => (request.body as { text: string }).text)).toEqual(
      result.spokenPieces.map((piece) => piece.trim()),
    );
  });

  it("sends an utterance the server takes no container of as 16 kHz samples and labels the voice", () => {
    expect(result.transcribedSamples).toBe(16_000);
    expect(result.transcript).toBe("This is the local stand-in transcript of 1.0 seconds of audio.");
    expect(result.voiceEmotion).toBe("playful");
  });
});
