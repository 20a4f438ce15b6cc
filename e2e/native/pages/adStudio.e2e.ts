// The ad studio in the real app against the stand-in: a brief becomes a batch that Review shows, copy
// issues block approval, decisions and the Facebook link reach the stand-in, and every tab loads.
import { beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { signInAtStandin } from "../drive/appSignIn";
import { withSignedInApp } from "../drive/launchApp";
import { call, clickByText, fill, pageText, visit } from "../drive/pageActions";
import { shoot } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kStaffPhone = "+15550100777";
const kFacebookLink = "https://quvo.example/download";

describe("the ad studio in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  let token: string;
  const failureShot = () => shoot(app, "studio-failure");
  const studio = (path: string) => call(`${standin.url}/ad-studio${path}`, "GET", undefined, token);
  const cardCount = () => app.execute<number>(`return document.querySelectorAll("[data-testid=variant-card]").length`);

  withSignedInApp(kStaffPhone, (started) => ({ standin, app } = started));
  beforeAll(async () => {
    standin.services.options.staff = [kStaffPhone];
    token = (await signInAtStandin(standin, kStaffPhone)).access;
  });

  it("turns a brief into a batch that Review shows", async () => {
    await visit(app, "/admin/ads", "Create a batch", failureShot);
    for (const [lever, label] of [["hook", "vary"], ["hook", "joke"], ["hook", "fact"], ["tone", "vary"]] as const) {
      expect(await clickByText(app, `[data-testid=lever-${lever}] button`, label)).toBe(true);
    }
    await app.waitFor(async () => (await pageText(app)).includes("10 combos → 10 variants"), "the combo line");
    await shoot(app, "studio-brief");
    const before = (await studio("/variants")).variants as unknown[];
    expect(await clickByText(app, "button", "Generate 10 variants")).toBe(true);
    await app.waitFor(async () => new URL(await app.url()).pathname === "/admin/ads/review", "Review to open", 20_000);
    await app.waitFor(async () => ((await cardCount()) > before.length ? true : undefined), "the batch's first variant in Review", 30_000);
    expect(await pageText(app)).toContain("Generating 10 ads in the cloud…");
    await shoot(app, "studio-review");
  }, 90_000);

  it("blocks approving a variant with copy issues and posts an approval", async () => {
    await visit(app, "/admin/ads/review", "em/en dash in copy", failureShot);
    const blocked = await app.execute<boolean>(
      `const card = document.querySelector("[data-testid=copy-issues]").closest("article");
       return [...card.querySelectorAll("button")].find((b) => b.textContent === "Approve").disabled;`,
    );
    expect(blocked).toBe(true);
    const approvals = (await studio("/approvals")).approvals as Record<string, string>;
    const variants = (await studio("/variants")).variants as { id: string; title: string }[];
    const undecided = variants.filter((variant) => approvals[variant.id] === undefined).map((variant) => variant.title);
    const chosen = await app.execute<string>(
      `const [undecided] = arguments;
       const approveOf = (card) => [...card.querySelectorAll("button")].find((b) => b.textContent === "Approve");
       const card = [...document.querySelectorAll("[data-testid=variant-card]")].find(
         (c) => !approveOf(c).disabled && undecided.includes(c.querySelector("h3").textContent));
       approveOf(card).click();
       return card.querySelector("h3").textContent;`,
      undecided,
    );
    const id = variants.find((variant) => variant.title === chosen)?.id ?? "";
    await app.waitFor(async () => (((await studio("/approvals")).approvals as Record<string, string>)[id] === "approved" ? true : undefined), "the approval at the stand-in");
    expect(approvals[id]).not.toBe("approved");
  });

  it("saves the Facebook link at the stand-in", async () => {
    await visit(app, "/admin/ads/publish", "Facebook destination link", failureShot);
    const field = "input[placeholder='https://']";
    await app.execute(`document.querySelector(arguments[0]).focus()`, field);
    expect(await fill(app, field, kFacebookLink)).toBe(true);
    await app.execute(`document.querySelector(arguments[0]).blur()`, field);
    await app.waitFor(async () => (((await studio("/settings")).settings as Record<string, string>).fb_link === kFacebookLink ? true : undefined), "the link at the stand-in");
    await app.waitFor(async () => (await pageText(app)).includes("Appended to every Facebook post"), "the link's note");
    await shoot(app, "studio-publish");
  });

  it("loads the Ads, Rankings and Paid (Meta) tabs", async () => {
    await visit(app, "/admin/ads/ads", "Ad account", failureShot);
    await app.waitFor(async () => (await pageText(app)).includes("Boost"), "the boosted post");
    await shoot(app, "studio-ads");
    await visit(app, "/admin/ads/rankings", "What's winning", failureShot);
    expect(await pageText(app)).toContain("★ Top");
    await shoot(app, "studio-rankings");
    await visit(app, "/admin/ads/meta", "Connect a Meta ads token to see paid performance.", failureShot);
    await shoot(app, "studio-meta");
  });
});
