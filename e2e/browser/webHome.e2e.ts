// The web site's home page in Chromium, built for a stand-in whose network lookup places the visitor
// in Jamaica: the hero's experiment, the country's dashboard link, the head's records and the tiles.
import { mkdirSync } from "node:fs";
import path from "node:path";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../standins/server/server";
import { startTestStandin } from "../native/drive/testStandin";
import { serveSiteFor } from "../signin/standinSite";
import { launchChromium, type ChromiumSession } from "./chromium";
import type { StaticSite } from "./staticSite";

const kDownloads = "https://downloads.example.com/quvo";

describe("the web home page in a browser", () => {
  let standin: StandinServer;
  let site: StaticSite;
  let browser: ChromiumSession;
  let page: Page;
  const pageErrors: string[] = [];
  const shots = process.env.QUVO_E2E_SHOTS;

  const events = (name: string) =>
    standin.requestLog.list().filter((request) => request.method === "POST" && request.path === "/events" && (request.body as { name?: string }).name === name);

  beforeAll(async () => {
    if (shots) mkdirSync(shots, { recursive: true });
    standin = await startTestStandin({ geoCountry: "JM" });
    site = await serveSiteFor(standin.url, { VITE_QUVO_DOWNLOAD_BASE: kDownloads });
    browser = await launchChromium(["--use-gl=swiftshader", "--enable-unsafe-swiftshader"]);
    page = await browser.context.newPage();
    await page.setViewportSize({ width: 1440, height: 900 });
    page.on("pageerror", (error) => pageErrors.push(error.message));
    await page.goto(`${site.url}/`);
    await page.getByRole("link", { name: "Start free" }).waitFor();
  }, 180_000);

  afterAll(async () => {
    await browser?.close();
    await site?.close();
    await standin?.close();
  });

  it("shows a hero variant kept for the browser and records one impression per visit", async () => {
    const variant = await page.evaluate(() => localStorage.getItem("quvo_ab_hero"));
    expect(["A", "B"]).toContain(variant);
    const headline = variant === "A" ? "AI changed the rules." : "The future feels uncertain.";
    await expect(page.getByRole("heading", { level: 1 }).innerText()).resolves.toContain(headline);
    await expect.poll(() => events("ab_impression").length).toBe(1);
    expect(events("ab_impression")[0]?.body).toMatchObject({ properties: { experiment: "hero", variant } });
    if (shots) await page.screenshot({ path: path.join(shots, "web-home-hero.png") });

    await page.reload();
    await page.getByRole("link", { name: "Start free" }).waitFor();
    await expect(page.getByRole("heading", { level: 1 }).innerText()).resolves.toContain(headline);
    await expect.poll(() => events("ab_impression").length).toBe(2);
  });

  it("links the See pillar to the visitor's country from the network lookup", async () => {
    const see = page.getByRole("link", { name: /Open the dashboard/ });
    await expect.poll(() => see.getAttribute("href")).toBe("/c/jm");
    expect(standin.requestLog.list().some((request) => request.path === "/geo/ip")).toBe(true);
  });

  it("heads the page with its title, canonical address and three schema.org records", async () => {
    expect(await page.title()).toBe("Quvo: Your guide through the AI era");
    expect(await page.locator('link[rel="canonical"]').getAttribute("href")).toBe("https://quvo.app/");
    const types = await page.$$eval('script[type="application/ld+json"]', (scripts) =>
      scripts.map((script) => (JSON.parse(script.textContent ?? "{}") as { "@type"?: string })["@type"]),
    );
    expect(types).toEqual(["Organization", "SoftwareApplication", "WebSite"]);
  });

  it("offers the installers from the download location and marks the unpublished stores as coming soon", async () => {
    await page.getByText("Talk to Quvo today.").scrollIntoViewIfNeeded();
    expect(await page.getByRole("link", { name: /macOS/ }).getAttribute("href")).toBe(`${kDownloads}/Quvo-macos.dmg`);
    expect(await page.getByRole("link", { name: /Linux/ }).getAttribute("href")).toBe(`${kDownloads}/Quvo-linux.AppImage`);
    expect(await page.getByText("Coming soon").count()).toBe(2);
    if (shots) await page.screenshot({ path: path.join(shots, "web-home-download.png") });
    await page.getByText("It remembers.").scrollIntoViewIfNeeded();
    if (shots) await page.screenshot({ path: path.join(shots, "web-home-features.png") });
  });

  it.each([
    ["/", "Quvo: Your guide through the AI era"],
    ["/c/JM", "Jamaica — Country Dashboard — Quvo"],
  ])("heads %s with one title and one of each sharing tag, its own", async (address, title) => {
    const visit = await browser.context.newPage();
    await visit.goto(`${site.url}${address}`);
    await visit.waitForFunction((expected) => document.title === expected, title);
    const head = await visit.evaluate(() => {
      const tags: Record<string, string[]> = {};
      for (const tag of document.head.querySelectorAll("meta")) {
        const key = tag.getAttribute("property") ?? tag.getAttribute("name");
        if (key) (tags[key] ??= []).push(tag.getAttribute("content") ?? "");
      }
      return { titles: [...document.querySelectorAll("title")].map((element) => element.textContent), tags };
    });
    await visit.close();
    expect(head.titles).toEqual([title]);
    for (const key of ["description", "og:title", "og:description", "og:image", "twitter:title", "twitter:description"]) {
      expect(head.tags[key], key).toHaveLength(1);
    }
    expect(head.tags["og:title"]?.[0]).not.toBe("Quvo — Your AI Companion");
    expect(head.tags["twitter:title"]?.[0]).not.toBe("Quvo — Your AI Companion");
    expect(head.tags.description?.[0]).not.toBe(
      "An always-listening AI companion that sees and understands your world. Voice-first, with memory that grows over time.",
    );
  });

  it("records a pillar press and follows it", async () => {
    await page.getByRole("link", { name: /Start learning/ }).click();
    await page.waitForURL((url) => url.pathname === "/learn");
    await expect.poll(() => events("transition_cta").length).toBe(1);
    expect(events("transition_cta")[0]?.body).toMatchObject({ properties: { pillar: "Learn" } });
    expect(pageErrors).toEqual([]);
  });
});
