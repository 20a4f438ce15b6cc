// What a browser fetches on a first visit to the home page and the talk screen: the page's first load
// and its own locale's texts, never the place tables, another locale's texts or the sentence model.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../standins/server/server";
import { startTestStandin } from "../native/drive/testStandin";
import { serveSiteFor } from "../signin/standinSite";
import { launchChromium, type ChromiumSession } from "./chromium";
import type { StaticSite } from "./staticSite";

// Longer than the talk screen's idle wait before any background start (4 s at most).
const kSettleMs = 6_000;

describe("a first visit in a browser", () => {
  let standin: StandinServer;
  let site: StaticSite;
  let browser: ChromiumSession;

  beforeAll(async () => {
    standin = await startTestStandin();
    site = await serveSiteFor(standin.url);
    browser = await launchChromium(["--use-gl=swiftshader", "--enable-unsafe-swiftshader"]);
  }, 180_000);

  afterAll(async () => {
    await browser?.close();
    await site?.close();
    await standin?.close();
  });

  /** Every address the page asked for while it opened `route` in `locale` and sat idle. */
  async function visit(route: string, locale: string): Promise<string[]> {
    const page: Page = await browser.context.newPage();
    const asked: string[] = [];
    page.on("request", (request) => asked.push(request.url()));
    await page.addInitScript((code) => localStorage.setItem("quvo_locale", code), locale);
    await page.goto(`${site.url}${route}`);
    await page.waitForTimeout(kSettleMs);
    await page.close();
    return asked;
  }

  it.each([
    ["/", "en"],
    ["/talk", "en"],
    ["/talk", "de"],
  ])("%s in %s fetches no place table, no sentence model and no other locale's texts", async (route, locale) => {
    const asked = await visit(route, locale);
    const scripts = asked.filter((url) => url.endsWith(".js")).map((url) => new URL(url).pathname);
    expect(scripts.some((file) => file.startsWith(`/assets/locale-${locale}-first-`))).toBe(true);
    expect(scripts.filter((file) => file.startsWith("/assets/locale-") && !file.startsWith(`/assets/locale-${locale}-`))).toEqual([]);
    expect(scripts.filter((file) => file.startsWith("/assets/regions-"))).toEqual([]);
    expect(asked.filter((url) => /embeddings\.worker|onnx|MiniLM|huggingface/i.test(url))).toEqual([]);
    // Everything the shell and the talk screen show comes with the first part: a text of the rest
    // asked for on the way holds the whole screen back until the rest has arrived.
    if (route === "/talk") expect(scripts.filter((file) => file.startsWith(`/assets/locale-${locale}-rest-`))).toEqual([]);
  }, 60_000);
});
