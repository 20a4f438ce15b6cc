// A dismissed passkey sheet in the real app reads as cancelled on the sign-in page and on the account
// page alike. The system web view here has no WebAuthn of its own, so the suite stands one in whose
// sheet the person dismisses, as WebKit's would: a "NotAllowedError".
import { describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { withSignedInApp } from "../drive/launchApp";
import { pageText, visit } from "../drive/pageActions";
import { shoot } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100471";

// The page offers passkeys once it sees the platform's credential interface, read again at a storage event.
async function offerDismissingSheet(app: AppSession): Promise<void> {
  await app.execute(
    `const dismissed = () => Promise.reject(new DOMException("The operation either timed out or was not allowed.", "NotAllowedError"));
     window.PublicKeyCredential = class PublicKeyCredential {};
     Object.defineProperty(navigator, "credentials", { value: { create: dismissed, get: dismissed }, configurable: true });
     window.dispatchEvent(new StorageEvent("storage"));
     return true;`,
  );
}

// The one button whose words are `label`, marked so that the driver's own click can find it.
async function markButton(app: AppSession, label: string): Promise<string> {
  const found = await app.execute<boolean>(
    `const target = [...document.querySelectorAll("button")].find((button) => button.textContent.trim() === arguments[0]);
     if (target) target.dataset.e2eTarget = "passkey";
     return Boolean(target);`,
    label,
  );
  if (!found) throw new Error(`no button "${label}"`);
  return "button[data-e2e-target=passkey]";
}

const alertTexts = (app: AppSession) =>
  app.execute<string[]>("return [...document.querySelectorAll('[role=alert]')].map((line) => line.textContent)");

describe("a dismissed passkey sheet, in the app", () => {
  let standin: StandinServer;
  let app: AppSession;

  withSignedInApp(kPhone, (suite) => ({ standin, app } = suite));

  it("reads as a cancelled setup on the account page", async () => {
    await visit(app, "/account", "Phone number");
    await offerDismissingSheet(app);
    await app.waitFor(async () => (await pageText(app)).includes("Register a passkey"), "the register button");
    await app.click(await markButton(app, "Register a passkey"));
    await app.waitFor(async () => (await alertTexts(app)).includes("Passkey setup was cancelled."), "the cancelled line", 20_000);
    expect(standin.services.state.passkeys).toEqual([]);
    await shoot(app, "passkey-dismissed-account", { heading: "Passkeys" });
  }, 120_000);

  it("reads as a cancelled sign-in on the sign-in page, the person still signed out", async () => {
    await app.execute("localStorage.removeItem('quvo_token'); localStorage.removeItem('quvo_refresh_token'); location.assign('/signin'); return true;");
    await app.waitFor(async () => (await pageText(app)).includes("Welcome back."), "the sign-in page");
    expect(await pageText(app)).not.toContain("Sign in with a passkey");
    await offerDismissingSheet(app);
    await app.waitFor(async () => (await pageText(app)).includes("Sign in with a passkey"), "the passkey button");
    await app.click(await markButton(app, "Sign in with a passkey"));
    await app.waitFor(async () => (await alertTexts(app)).includes("Passkey sign-in was cancelled."), "the cancelled line", 20_000);
    expect(await app.execute<string>("return location.pathname")).toBe("/signin");
    expect(await pageText(app)).toContain("Sign in with a passkey");
    await shoot(app, "passkey-dismissed-signin");
  }, 120_000);
});
