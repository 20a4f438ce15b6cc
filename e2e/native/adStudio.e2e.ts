// The ad studio in the real app against the stand-in: a brief's levers and Generate, the batch in
// Review, a copy issue that blocks approval, an approval and the Facebook link reaching the stand-in,
// and every tab loading.
import { mkdirSync } from "node:fs";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { fill, pageText, shoot, startSignedInApp, visit } from "./pageActions";
import type { StandinServer } from "../../standins/server/server";
import type { AppSession } from "./webDriver";

const kStaffPhone = "+15550100777";
const kSeededVariants = 7;

// Presses the control inside `scope` (a test id) that says `text`; false when there is none to press.
const kPressScript = `
  const [text, scope] = arguments;
  const root = scope ? document.querySelector(scope) : document;
  const control = root && [...root.querySelectorAll("button")].find((b) => b.textContent.trim() === text && !b.disabled);
  if (!control) return false;
  control.click();
  return true;`;

// The Review card whose heading is `title`: its approve button's state and its copy warnings.
const kCardScript = `
  const [title] = arguments;
  const card = [...document.querySelectorAll('[data-testid="variant-card"]')].find((c) => c.querySelector("h3")?.textContent === title);
  if (!card) return null;
  const approve = [...card.querySelectorAll("button")].find((b) => b.textContent.trim() === "Approve");
  return { approveDisabled: approve?.disabled ?? null, text: card.textContent };`;

describe("the ad studio in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  const shots = process.env.QUVO_E2E_SHOTS;
  const failureShot = () => shoot(app, shots, "ad-studio-failure");
  const press = async (text: string, scope = "") => expect(await app.execute<boolean>(kPressScript, text, scope)).toBe(true);
  const requests = (method: string, path: string) =>
    standin.requestLog.list().filter((entry) => entry.method === method && entry.path === path);
  const studio = () => standin.services.state.adStudio;

  beforeAll(async () => {
    if (shots) mkdirSync(shots, { recursive: true });
    ({ standin, app } = await startSignedInApp(kStaffPhone));
    standin.services.options.staff = [kStaffPhone];
  }, 180_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
  });

  it("turns the levers into 10 combos, generates them and shows the batch in Review", async () => {
    await visit(app, "/admin/ads", "Create a batch", failureShot);
    await press("vary", '[data-testid="lever-hook"]');
    await press("joke", '[data-testid="lever-hook"]');
    await press("fact", '[data-testid="lever-hook"]');
    await press("vary", '[data-testid="lever-tone"]');
    const comboLine = () => app.execute<string>(`return document.querySelector('[data-testid="combo-line"]').textContent`);
    expect(await comboLine()).toBe("10 combos → 10 variants");
    await shoot(app, shots, "ad-studio-brief");

    await press("Generate 10 variants");
    await app.waitFor(async () => new URL(await app.url()).pathname === "/admin/ads/review", "Review to open", 10_000);
    const [generate] = requests("POST", "/ad-studio/generate");
    expect(generate?.status).toBe(202);
    expect(generate?.body).toMatchObject({
      count: 10,
      formats: ["vertical"],
      mode: "explore",
      levers: { hook: { mode: "vary", values: ["joke", "fact"] }, tone: { mode: "vary", values: [] } },
    });

    // The runner adds a variant every 1.5 s and the studio revalidates while the job runs; the last
    // ones show after a reload once the banner says the batch is done.
    const cards = () => app.execute<number>(`return document.querySelectorAll('[data-testid="variant-card"]').length`);
    await app.waitFor(async () => (await cards()) > kSeededVariants, "the first rendered variants in Review", 20_000);
    await app.waitFor(async () => (await pageText(app)).includes("All variants are in Review."), "the finished job", 40_000);
    await press("Reload");
    await app.waitFor(async () => (await cards()) === kSeededVariants + 10, "the whole batch in Review");
    await shoot(app, shots, "ad-studio-review");
  }, 90_000);

  it("blocks approval of copy with an issue and sends an approval to the stand-in", async () => {
    await visit(app, "/admin/ads/review", "Your notes stay yours", failureShot);
    const flagged = await app.execute<{ approveDisabled: boolean | null; text: string } | null>(kCardScript, "Your notes stay yours");
    expect(flagged?.approveDisabled).toBe(true);
    expect(flagged?.text).toContain("⚠ em/en dash in copy:");

    const approvable = await app.execute<{ approveDisabled: boolean | null } | null>(kCardScript, "POV: the school run");
    expect(approvable?.approveDisabled).toBe(false);
    expect(
      await app.execute<boolean>(
        `const card = [...document.querySelectorAll('[data-testid="variant-card"]')].find((c) => c.querySelector("h3")?.textContent === "POV: the school run");
         const approve = [...card.querySelectorAll("button")].find((b) => b.textContent.trim() === "Approve");
         approve.click();
         return true;`,
      ),
    ).toBe(true);
    await app.waitFor(async () => studio()?.approvals["parent-pov-06"] === "approved", "the approval at the stand-in");
    expect(requests("POST", "/ad-studio/approvals").at(-1)?.body).toEqual({
      variantId: "parent-pov-06",
      decision: "approved",
    });
  });

  it("saves the Facebook link when the field loses focus", async () => {
    await visit(app, "/admin/ads/publish", "Facebook destination link", failureShot);
    await app.execute(`document.querySelector('input[placeholder="https://"]').focus()`);
    expect(await fill(app, 'input[placeholder="https://"]', "https://quvo.app/get")).toBe(true);
    await app.execute(`document.querySelector('input[placeholder="https://"]').blur()`);
    await app.waitFor(async () => studio()?.settings.fb_link === "https://quvo.app/get", "the link at the stand-in");
    await app.waitFor(async () => (await pageText(app)).includes("Appended to every Facebook post"), "the link's note");
    await shoot(app, shots, "ad-studio-publish");
  });

  it.each([
    ["ads", "Ad account", "What did I promise Mum?"],
    ["rankings", "What's winning", "Cached · updated"],
    ["meta", "Connect a Meta ads token to see paid performance.", "META_ADS_ACCESS_TOKEN"],
  ])("loads the %s tab with the stand-in's data", async (tab, ready, shown) => {
    await visit(app, `/admin/ads/${tab}`, ready, failureShot);
    await app.waitFor(async () => (await pageText(app)).includes(shown), `"${shown}" on the ${tab} tab`);
    await shoot(app, shots, `ad-studio-${tab}`);
  });
});
