// A session the server no longer knows, in the real app against the stand-in: when the renewal after
// a 401 is refused, the page says so where the person is, and a protected page gives way to sign-in.
import { describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { signInAtStandin, storeSignIn } from "../drive/appSignIn";
import { withSignedInApp } from "../drive/launchApp";
import { clickByText, pageText, visit } from "../drive/pageActions";
import { shoot } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100466";
const kSignedOut = "You were signed out. Sign in again.";

describe("a session the server lost, in the app", () => {
  let standin: StandinServer;
  let app: AppSession;

  const notice = () =>
    app.execute<string | null>("return document.querySelector('[data-testid=session-ended-notice]')?.textContent ?? null");
  const pathname = () => app.execute<string>("return location.pathname");
  // The server forgets every session: calls are refused as expired, and so is their renewal.
  const loseSessions = (path: string) => {
    standin.services.faults.set({ path, fault: "401", times: null, everyMs: 5_000 });
    standin.services.faults.set({ path: "/auth/refresh", fault: "401", times: null, everyMs: 5_000 });
  };

  withSignedInApp(kPhone, (suite) => ({ standin, app } = suite));

  it("says so on the wallet page when its retry meets a refused renewal", async () => {
    standin.services.faults.set({ path: "/wallet/circle/provision", fault: "500", times: 1, everyMs: 5_000 });
    await visit(app, "/wallet", "Couldn't reach your wallet.");
    expect(await notice()).toBeNull();
    loseSessions("/wallet/circle/provision");
    expect(await clickByText(app, "button", "Try again")).toBe(true);
    await app.waitFor(async () => (await notice()) !== null, "the signed-out notice", 20_000);
    expect(await notice()).toBe(`${kSignedOut}Dismiss`);
    expect(await pageText(app)).not.toContain("Couldn't reach your wallet.");
    expect(await app.execute<string | null>("return localStorage.getItem('quvo_token')")).toBeNull();
    await shoot(app, "session-ended-wallet");
    expect(await pathname()).toBe("/wallet");
    expect(await clickByText(app, "a", "Sign in again.")).toBe(true);
    await app.waitFor(async () => (await pageText(app)).includes("Welcome back."), "the sign-in page", 20_000);
  }, 120_000);

  it("takes the person from a protected page to sign-in, and says why", async () => {
    standin.services.faults.clear();
    await storeSignIn(app, await signInAtStandin(standin, kPhone));
    expect(await notice()).toBeNull();
    loseSessions("/user/me");
    await visit(app, "/account", "");
    await app.waitFor(async () => (await pathname()) === "/signin", "the sign-in page", 20_000);
    await app.waitFor(async () => (await notice()) === `${kSignedOut}Dismiss`, "the signed-out notice", 20_000);
    await shoot(app, "session-ended-protected");
    standin.services.faults.clear();
  }, 120_000);
});
