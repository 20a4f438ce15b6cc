// Sign-in links in the real app against the stand-in. While one account is signed in, a "quvo:" link
// for another account, opened from any page, swaps nothing until the person says yes, and then swaps
// to exactly that account. While signed out, a link this device did not ask for keeps nothing until the
// person says yes, and one the sign-in page here asked for signs in at once.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { makeHome, removeHome } from "../drive/appHome";
import { handToApp } from "../drive/handToApp";
import { expectToHold } from "../drive/holds";
import { launchApp } from "../drive/launchApp";
import { clickByText, fill, pageText, visit } from "../drive/pageActions";
import { shoot } from "../drive/screenshots";
import { call } from "../drive/standinCalls";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100711";
const kOtherEmail = "mallory@example.org";

function subjectOf(accessToken: string | null): unknown {
  const payload = accessToken?.split(".")[1] ?? "";
  return (JSON.parse(Buffer.from(payload, "base64url").toString("utf8") || "{}") as { sub?: unknown }).sub;
}

describe("sign-in links while signed in, in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  let home: string;

  const storedToken = () => app.execute<string | null>("return localStorage.getItem('quvo_token')");
  const press = (name: string) =>
    app.execute<boolean>(
      `const button = [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === arguments[0]);
       button?.click();
       return Boolean(button);`,
      name,
    );

  // A link the stand-in mails to the other account, as an attacker would have it.
  async function otherAccountsLink(): Promise<string> {
    await call(`${standin.url}/auth/magic-link`, "POST", { email: kOtherEmail });
    const { token } = await call(`${standin.url}/__standin/last-link?email=${encodeURIComponent(kOtherEmail)}`, "GET");
    return `quvo://auth/callback?token=${encodeURIComponent(String(token))}`;
  }

  beforeAll(async () => {
    home = makeHome("signin-links");
    standin = await startTestStandin();
    app = await launchApp({ home, standin, signIn: { phone: kPhone } });
  }, 180_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
    if (home) await removeHome(home);
  });

  it("keeps the account signed in here until the person says yes, and says which account the link is for", async () => {
    await visit(app, "/talk", "");
    const own = await storedToken();
    const ownSubject = subjectOf(own);
    expect(ownSubject).toEqual(expect.any(String));

    expect(await handToApp(home, await otherAccountsLink())).toBe(0);
    await app.waitFor(async () => (await pageText(app)).includes("Switch account?"), "the question", 20_000);
    expect(await pageText(app)).toContain(`This sign-in link is for ${kOtherEmail}.`);
    expect(await pageText(app)).toContain(`You are signed in as ${kPhone}.`);
    await shoot(app, "signin-switch-account");
    // The question holds: nothing leaves or changes while it waits.
    await expectToHold(
      async () => (await pageText(app)).includes("Switch account?") && (await storedToken()) === own,
      "the question, with the own session kept",
      2_000,
    );

    expect(await press("Stay signed in")).toBe(true);
    await app.waitFor(async () => (await app.url()).endsWith("/talk"), "the talk screen again", 20_000);
    expect(await storedToken()).toBe(own);

    expect(await handToApp(home, await otherAccountsLink())).toBe(0);
    await app.waitFor(async () => (await pageText(app)).includes("Switch account?"), "the question again", 20_000);
    expect(await press("Switch account")).toBe(true);
    await app.waitFor(async () => subjectOf(await storedToken()) !== ownSubject, "the other account's session", 20_000);
    const other = await call(`${standin.url}/user/me`, "GET", undefined, (await storedToken()) ?? "");
    expect(other.email).toBe(kOtherEmail);
  }, 120_000);
});

describe("sign-in links while signed out, in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  let home: string;

  const storedToken = () => app.execute<string | null>("return localStorage.getItem('quvo_token')");
  const mailedLink = async (email: string) => {
    const { token } = await call(`${standin.url}/__standin/last-link?email=${encodeURIComponent(email)}`, "GET");
    return `quvo://auth/callback?token=${encodeURIComponent(String(token))}`;
  };
  // A link the stand-in mails to an account, handed to this desktop by someone else.
  async function unaskedLink(email: string): Promise<string> {
    await call(`${standin.url}/auth/magic-link`, "POST", { email });
    return mailedLink(email);
  }

  beforeAll(async () => {
    home = makeHome("signin-links-out");
    standin = await startTestStandin();
    app = await launchApp({ home, standin, testHooks: true });
  }, 180_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
    if (home) await removeHome(home);
  });

  it("asks before signing in with a link this device did not ask for, and keeps nothing until yes", async () => {
    expect(await storedToken()).toBeNull();
    expect(await handToApp(home, await unaskedLink(kOtherEmail))).toBe(0);
    await app.waitFor(async () => (await pageText(app)).includes(`Sign in as ${kOtherEmail}?`), "the question", 20_000);
    await shoot(app, "signin-confirm-unasked-link");
    await expectToHold(
      async () => (await pageText(app)).includes(`Sign in as ${kOtherEmail}?`) && (await storedToken()) === null,
      "the question, with nothing kept",
      2_000,
    );
    expect(await clickByText(app, "button", "Don't sign in")).toBe(true);
    await app.waitFor(async () => (await pageText(app)).includes("Welcome back."), "the sign-in page again", 20_000);
    await expectToHold(async () => (await storedToken()) === null, "the device signed out", 1_000);

    expect(await handToApp(home, await unaskedLink(kOtherEmail))).toBe(0);
    await app.waitFor(async () => (await pageText(app)).includes(`Sign in as ${kOtherEmail}?`), "the question again", 20_000);
    expect(await clickByText(app, "button", "Sign in")).toBe(true);
    await app.waitFor(async () => (await storedToken()) !== null, "the link's session", 20_000);
    const account = await call(`${standin.url}/user/me`, "GET", undefined, (await storedToken()) ?? "");
    expect(account.email).toBe(kOtherEmail);
    await app.execute("localStorage.removeItem('quvo_token'); localStorage.removeItem('quvo_refresh_token'); return true;");
  }, 120_000);

  it("signs in at once with the link the sign-in page here asked for", async () => {
    const email = "ada@example.org";
    // The mark tells the sign-in page from the page before it, which lingers until it goes.
    await app.execute("window.__beforeSignIn = true; location.assign('/signin'); return true;");
    await app.waitFor(
      async () => !(await app.execute<boolean>("return Boolean(window.__beforeSignIn)")) && (await pageText(app)).includes("Welcome back."),
      "the sign-in page",
      20_000,
    );
    await app.waitFor(() => clickByText(app, "[role=tab]", "Email"), "the e-mail tab");
    await app.waitFor(() => fill(app, "input[type=email]", email), "the e-mail field");
    await app.waitFor(() => clickByText(app, "button", "Send link"), "Send link");
    await app.waitFor(async () => (await pageText(app)).includes("Check your inbox."), "the link sent");
    expect(await handToApp(home, await mailedLink(email))).toBe(0);
    await app.waitFor(async () => (await storedToken()) !== null, "the asked link's session", 20_000);
    expect(await pageText(app)).not.toContain("Sign in as");
    const account = await call(`${standin.url}/user/me`, "GET", undefined, (await storedToken()) ?? "");
    expect(account.email).toBe(email);
    await shoot(app, "signin-asked-link");
  }, 120_000);
});
