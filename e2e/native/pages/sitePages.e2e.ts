// The site's information pages reached by route in the real app: each shows its own texts and links and
// names itself in the document head.
import { describe, expect, it } from "vitest";
import { withSignedInApp } from "../drive/launchApp";
import { pageText, visit as visitRoute } from "../drive/pageActions";
import { shooterFor } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100244";

const linksOf = (app: AppSession) =>
  app.execute<[string, string][]>(
    'return [...document.querySelectorAll("main a")].map((a) => [a.textContent.trim(), a.getAttribute("href")]);',
  );

describe("the site's information pages in the app", () => {
  let app: AppSession;
  const shoot = shooterFor(() => app);

  withSignedInApp(kPhone, (started) => ({ app } = started));

  it.each([
    ["/download", "Quvo for Desktop", "Download | Quvo", ["Open in browser", "/talk"]],
    ["/faq", "Frequently asked questions", "Questions and answers — Quvo", ["Talk to Quvo", "/talk"]],
    ["/support", "Common questions", "Support — Quvo", ["Terms of Service", "/legal/terms"]],
    ["/legal/privacy", "Your California privacy rights", "Privacy Policy — Quvo", ["privacy@quvo.app", "mailto:privacy@quvo.app"]],
    ["/legal/terms", "6. Ending", "Terms of Service — Quvo", ["support@quvo.app", "mailto:support@quvo.app"]],
    ["/features/memory", "A graph, not a log.", "Memory — Quvo", ["Talk to Quvo", "/talk"]],
    ["/features/tools", "Acts, not just answers.", "Tools — Quvo", ["Talk to Quvo", "/talk"]],
  ])("%s shows %j, titles itself and links on", async (route, ready, title, link) => {
    await visitRoute(app, route, ready);
    await app.waitFor(async () => (await app.execute<string>("return document.title")) === title, `the title of ${route}`);
    expect(await linksOf(app)).toContainEqual(link);
    await shoot(`site${route.replace(/\//g, "-")}`);
  });

  it("lists the download page's five platforms, each a link or coming soon", async () => {
    await visitRoute(app, "/download", "Quvo for Desktop");
    const text = await pageText(app);
    for (const platform of ["macOS", "Windows", "Linux", "iOS", "Android"]) expect(text).toContain(platform);
    const tileLinks = (await linksOf(app)).filter(([label]) => /(Download|App Store|Google Play) →$/.test(label));
    expect(tileLinks.length + (text.match(/Coming soon/g) ?? []).length).toBe(5);
  });

  it("never shows the web home page at the app's index", async () => {
    await visitRoute(app, "/", "");
    await app.waitFor(async () => (await app.execute<string>("return location.pathname")) !== "/", "leaving the index");
    expect(await app.execute<string>("return location.pathname")).toBe("/talk");
    expect(await pageText(app)).not.toContain("Start free");
  });
});
