// The reply stream in Chromium: a page built from the front end plays one turn against the stand-in
// server, and the orb, the voice and the text it shows are judged here.
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../standins/server/server";
import { emotionColors } from "../../web/talk";
import { startTestStandin } from "../native/drive/testStandin";
import { launchChromium, type ChromiumSession } from "./chromium";
import { buildPage, serveFolder, type StaticSite } from "./staticSite";
import type { TalkStreamResult } from "./talkStreamPage/result";

/** Plays the page's one turn in a fresh tab and answers what it reports. */
async function playTurn(browser: ChromiumSession, site: StaticSite, standin: StandinServer, pageErrors: string[]) {
  const page = await browser.context.newPage();
  page.on("pageerror", (error) => pageErrors.push(error.message));
  await page.goto(`${site.url}/?api=${encodeURIComponent(standin.url)}`);
  await page.click("#run");
  await page.waitForFunction(() => window.talkStreamResult !== undefined, undefined, { timeout: 60_000 });
  const reported = await page.evaluate(() => window.talkStreamResult);
  await page.close();
  if (!reported || !("outcome" in reported)) throw new Error(`the page failed: ${reported?.error ?? "no result"}`);
  return reported;
}

describe("a streamed reply in the browser", () => {
  let standin: StandinServer;
  let site: StaticSite;
  let browser: ChromiumSession;
  let result: TalkStreamResult;
  const pageErrors: string[] = [];

  beforeAll(async () => {
    standin = await startTestStandin({ streamDelayMs: 5 });
    site = await serveFolder(await buildPage(path.join(import.meta.dirname, "talkStreamPage")));
    browser = await launchChromium();
    result = await playTurn(browser, site, standin, pageErrors);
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

  // Last: its turns add to the stand-in's request log that the checks above read.
  it("reads a reply whose connection drops mid-line as a failed stream, and one with lines that carry no event whole", async () => {
    standin.services.faults.set({ path: "/talk-free", fault: "cut-mid-line", times: 1, everyMs: 5_000 });
    const cut = await playTurn(browser, site, standin, pageErrors);
    expect(cut.outcome).toBe("failed");
    expect(result.shownText.startsWith(cut.shownText)).toBe(true);
    standin.services.faults.set({ path: "/talk-free", fault: "malformed-events", times: 1, everyMs: 5_000 });
    const malformed = await playTurn(browser, site, standin, pageErrors);
    expect(malformed.outcome).toBe("ended");
    expect(malformed.shownText).toBe(result.shownText);
    expect(pageErrors).toEqual([]);
  });
});
