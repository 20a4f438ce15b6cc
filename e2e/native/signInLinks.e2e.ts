// Sign-in links in the real app against the stand-in while one account is signed in: a "quvo:" link
// for another account, opened from any page, swaps nothing until the person says yes, and then swaps
// to exactly that account.
import { mkdirSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { defaultOptions } from "../../standins/server/options";
import { startStandin, type StandinServer } from "../../standins/server/server";
import { signInAtStandin, storeSignIn } from "./appSignIn";
import { call } from "./standinCalls";
import { handToApp } from "./handToApp";
import { pageText, shoot, visit } from "./pageActions";
import { AppSession } from "./webDriver";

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
  const shots = process.env.QUVO_E2E_SHOTS;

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
    if (shots) mkdirSync(shots, { recursive: true });
    home = mkdtempSync(path.join(tmpdir(), "quvo-e2e-signin-links-"));
    standin = await startStandin({ ...defaultOptions(), streamDelayMs: 0 }, { log: () => {} });
    app = await AppSession.start({
      home,
      env: { QUVO_API_BASE: standin.url, QUVO_API_BASE_2: `${standin.url}/second` },
    });
    await storeSignIn(app, await signInAtStandin(standin, kPhone));
  }, 180_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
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
    await shoot(app, shots, "signin-switch-account");
    // The question holds: nothing leaves or changes while it waits.
    await new Promise((resolve) => setTimeout(resolve, 2_000));
    expect(await pageText(app)).toContain("Switch account?");
    expect(await storedToken()).toBe(own);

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
