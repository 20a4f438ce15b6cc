// The connections pages in the real app against the stand-in, signed in: GitHub connected through
// its consent page opened in the desktop's browser and the "quvo:" link it returns by, then
// disconnected; a declined consent and a refused code; returns it never asked for refused, also one
// that starts the closed app; a bank linked through Plaid's Link page and its return to the bank route.
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { makeHome, removeHome } from "../drive/appHome";
import { signInAtStandin, storeSignIn } from "../drive/appSignIn";
import { handToApp } from "../drive/handToApp";
import { expectToHold } from "../drive/holds";
import { launchApp } from "../drive/launchApp";
import { pageText, visit } from "../drive/pageActions";
import { shoot } from "../drive/screenshots";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100463";

// The desktop's browser in this test: a handler of web links that writes down each address it is
// given, so the app's hand-off is seen without a browser window.
function installRecordingBrowser(home: string): string {
  const record = path.join(home, "opened-urls");
  const tool = path.join(home, "record-url");
  writeFileSync(tool, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${record}'\n`);
  chmodSync(tool, 0o755);
  const applications = path.join(home, "data", "applications");
  mkdirSync(applications, { recursive: true });
  writeFileSync(
    path.join(applications, "e2e-browser.desktop"),
    `[Desktop Entry]\nType=Application\nName=Recording browser\nExec=${tool} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n`,
  );
  const config = path.join(home, ".config");
  mkdirSync(config, { recursive: true });
  writeFileSync(
    path.join(config, "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/http=e2e-browser.desktop\nx-scheme-handler/https=e2e-browser.desktop\n",
  );
  return record;
}

// The address behind one of a stand-in page's buttons, as the browser would follow it.
async function buttonLink(url: string, button: "agree" | "decline"): Promise<string> {
  const page = await (await fetch(url)).text();
  const href = new RegExp(`<a class="${button}" href="([^"]+)">`).exec(page)?.[1];
  if (!href) throw new Error(`no ${button} button on ${url}: ${page.slice(0, 300)}`);
  return href.replaceAll("&amp;", "&");
}

describe("the connections pages in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  let home: string;
  let opened: string;

  const launch = (args: string[] = []) => launchApp({ home, standin, testHooks: true, args, env: { QUVO_PLAID_HOST: standin.url } });
  const openedUrls = () => (existsSync(opened) ? readFileSync(opened, "utf8").split("\n").filter(Boolean) : []);
  const clickInCard = (card: string, control: string) =>
    app.execute<boolean>(
      `const [card, control] = arguments;
       const item = [...document.querySelectorAll("li")].find((li) => li.querySelector("h2")?.textContent === card);
       const target = [...(item?.querySelectorAll("a, button") ?? [])].find((e) => e.textContent.trim() === control);
       target?.click();
       return Boolean(target);`,
      card,
      control,
    );
  const cardText = (card: string) =>
    app.execute<string>(
      `const item = [...document.querySelectorAll("li")].find((li) => li.querySelector("h2")?.textContent === arguments[0]);
       return item?.textContent ?? "";`,
      card,
    );

  beforeAll(async () => {
    home = makeHome("connect");
    opened = installRecordingBrowser(home);
    standin = await startTestStandin();
    const tokens = await signInAtStandin(standin, kPhone);
    app = await launch();
    await storeSignIn(app, tokens);
  }, 180_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
    if (home) await removeHome(home);
  });

  it("connects GitHub through its consent page and the app's link back, then disconnects it", async () => {
    await visit(app, "/connect", "Built in, no connection needed");
    await app.waitFor(async () => (await cardText("GitHub")).includes("Connect"), "the GitHub card's Connect link");
    expect(await cardText("Strava")).toContain("Coming soon");
    await shoot(app, "connect-page");

    expect(await clickInCard("GitHub", "Connect")).toBe(true);
    const consent = await app.waitFor(async () => openedUrls().find((url) => url.includes("/integrations/consent/github")), "the consent page in the desktop's browser");
    expect(await app.url()).toMatch(/^quvo-app:\/\/localhost\/connect$/);
    const back = await buttonLink(consent, "agree");
    expect(back).toMatch(/^quvo:\/\/connect\/github\?code=[\w-]+&state=[\w-]+$/);

    expect(await handToApp(home, back)).toBe(0);
    await app.waitFor(async () => (await pageText(app)).includes("GitHub connected."), "the code handed over", 20_000);
    await shoot(app, "connect-github-callback");
    await app.waitFor(async () => (await cardText("GitHub")).includes("Disconnect"), "the connections page again", 20_000);
    expect(await pageText(app)).toContain("1 connected.");
    expect(standin.services.state.integrations).toMatchObject([{ provider: "github", account: { login: expect.any(String) } }]);
    await shoot(app, "connect-github-connected");

    expect(await clickInCard("GitHub", "Disconnect")).toBe(true);
    await app.waitFor(async () => (await cardText("GitHub")).includes("Connect") && !(await cardText("GitHub")).includes("Disconnect"), "the card cleared");
    expect(standin.services.state.integrations).toEqual([]);
    expect(await pageText(app)).not.toContain("connected.");
    await shoot(app, "connect-page-tools", { heading: "Built in, no connection needed" });
  }, 120_000);

  it("shows a declined consent and a refused code without leaving the return page", async () => {
    await visit(app, "/connect/spotify?error=access_denied", "You declined access. Connect Spotify any time from the connections page.");
    await shoot(app, "connect-spotify-declined");
    await visit(app, "/connect", "Built in, no connection needed");
    await app.waitFor(async () => (await cardText("GitHub")).includes("Connect"), "the GitHub card's Connect link");
    const asked = openedUrls().length;
    expect(await clickInCard("GitHub", "Connect")).toBe(true);
    const consent = await app.waitFor(async () => openedUrls().slice(asked).find((url) => url.includes("/integrations/consent/github")), "the consent page");
    const state = new URL(consent).searchParams.get("state") ?? "";
    expect(state).toMatch(/^[0-9a-f]{64}$/);
    await visit(app, `/connect/github?code=expired&state=${state}`, "The authorization code has expired. Please connect again.");
    await shoot(app, "connect-github-refused");
    expect(standin.services.state.integrations).toEqual([]);
  }, 60_000);

  it("exchanges nothing for a return it never asked for, and says so", async () => {
    const exchanges = () =>
      standin.requestLog.list().filter((request) => request.path.startsWith("/connect/") && request.method !== "OPTIONS").length;
    const before = exchanges();
    const unrequested = "This return was not started from Quvo, so nothing was connected.";
    for (const link of [
      "quvo://connect/github?code=attacker-code",
      "quvo://connect/github?code=attacker-code&state=forged",
      "quvo://connect/plaid?public_token=public-sandbox-attacker",
    ]) {
      await visit(app, "/connect", "Built in, no connection needed");
      expect(await handToApp(home, link)).toBe(0);
      await app.waitFor(async () => (await pageText(app)).includes(unrequested), `the refusal of ${link}`, 20_000);
    }
    await shoot(app, "connect-unrequested-return");
    // The scheme in other letters is no link of the app's: the page stays where it was.
    await visit(app, "/connect", "Built in, no connection needed");
    expect(await handToApp(home, "QUVO://connect/github?code=attacker-code")).toBe(0);
    await expectToHold(async () => /\/connect$/.test(await app.url()) && exchanges() === before, "the page at /connect, nothing exchanged", 1_500);
    expect(standin.services.state.integrations).toEqual([]);
  }, 120_000);

  it("exchanges nothing for a return that starts the closed app", async () => {
    await app.stop();
    const exchanges = () => standin.requestLog.list().filter((request) => request.path === "/connect/github" && request.method === "POST").length;
    const before = exchanges();
    app = await launch(["quvo://connect/github?code=attacker-at-start&state=guessed"]);
    await app.waitFor(
      async () => (await pageText(app)).includes("This return was not started from Quvo, so nothing was connected."),
      "the refusal of the link the app started with",
      30_000,
    );
    expect(await app.execute<string | null>("return localStorage.getItem('quvo_token')")).not.toBeNull();
    expect(exchanges()).toBe(before);
    expect(standin.services.state.integrations).toEqual([]);
  }, 120_000);

  it("links a bank through Plaid's Link page in the desktop's browser and the bank route's return", async () => {
    await visit(app, "/connect/plaid", "Connect your bank account to let Quvo read your transactions and balances.");
    await shoot(app, "connect-plaid-start");
    expect(await app.execute<boolean>(`const b = [...document.querySelectorAll("button")].find((e) => e.textContent === "Connect your bank"); b?.click(); return Boolean(b);`)).toBe(true);
    const link = await app.waitFor(async () => openedUrls().find((url) => url.includes("/link/v2/stable/link.html")), "Plaid's Link page in the desktop's browser");
    expect(link).toMatch(new RegExp(`^${standin.url}/link/v2/stable/link\\.html\\?token=link-sandbox-[\\w-]+&redirect_uri=quvo%3A%2F%2Fconnect%2Fplaid&state=[0-9a-f]{64}$`));
    const back = await buttonLink(link, "agree");
    expect(back).toMatch(/^quvo:\/\/connect\/plaid\?public_token=public-sandbox-[\w-]+&state=[0-9a-f]{64}$/);

    await visit(app, `/connect/plaid${new URL(back).search}`, "Bank connected.");
    await shoot(app, "connect-plaid-finished");
    expect(standin.services.state.integrations).toMatchObject([{ provider: "plaid", account: { display_name: "Stand-in Community Bank" } }]);
    await app.waitFor(async () => (await app.url()).endsWith("/talk"), "the assistant after the bank link", 20_000);
  }, 120_000);
});
