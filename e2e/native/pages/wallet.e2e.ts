// The wallet pages in the real app against the stand-in, signed in as staff: the cash wallet set up
// and used through the stand-in's SDK and its PIN screen, a credential presented, the scanner on the
// mock camera freed on Cancel, the waiting list, and the staff console's card top-up and double spend.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { launchApp } from "../drive/launchApp";
import { clickByText, fill, pageText } from "../drive/pageActions";
import { shoot as shootPage } from "../drive/screenshots";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100444";
const kPin = "246810";

describe("the wallet pages in the app", () => {
  let standin: StandinServer;
  let app: AppSession;

  const shoot = (name: string) => shootPage(app, name);

  async function waitForText(text: string, what: string, timeoutMs = 20_000): Promise<void> {
    try {
      await app.waitFor(async () => (await pageText(app)).includes(text), what, timeoutMs);
    } catch (error) {
      await shoot(`failed-${text.replace(/\W+/g, "-").slice(0, 40)}`);
      throw new Error(`${String(error)}; the page shows: ${(await pageText(app)).slice(0, 600)}`);
    }
  }

  async function visit(route: string, ready: string): Promise<void> {
    const answer = await app.invoke("plugin:event|emit", { event: "quvo://navigate", payload: route });
    expect(answer.ok).toBe(true);
    await waitForText(ready, route);
  }

  // The SDK's own PIN screen: typed into and confirmed as a person would.
  async function confirmPin(): Promise<void> {
    await app.waitFor(() => app.execute<boolean>(`return Boolean(document.querySelector("#wallet-sdk-pin"))`), "the SDK's PIN screen", 20_000);
    expect(await fill(app, "#wallet-sdk-pin", kPin)).toBe(true);
    expect(await clickByText(app, '[data-wallet-sdk="pin"] button', "Confirm")).toBe(true);
  }

  beforeAll(async () => {
    standin = await startTestStandin({ staff: [kPhone] });
    app = await launchApp({
      standin,
      signIn: { phone: kPhone, region: "JM" },
      env: { QUVO_WALLET_SDK_URL: `${standin.url}/__standin/wallet-sdk.js`, QUVO_MOCK_CAPTURE: "1" },
    });
  }, 180_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
  });

  it("sets the cash wallet up with the SDK's PIN and sends from it", async () => {
    await visit("/wallet", "Set up your cash wallet");
    await shoot("wallet-setup");
    expect(await clickByText(app, "button", "Create wallet")).toBe(true);
    await confirmPin();
    await waitForText("USDC balance", "the ready wallet", 30_000);
    await waitForText("$25.00", "the seeded balance");
    const address = standin.services.state.circleWallets[0]?.address ?? "";
    expect(address).toMatch(/^0x[0-9a-f]{40}$/);
    await waitForText(address, "the address under the code");
    expect(await pageText(app)).toContain("Base · USDC");
    expect(await pageText(app)).toContain("Received");
    await shoot("wallet-ready");

    expect(await clickByText(app, "button", "↑Send")).toBe(true);
    await waitForText("Send USDC", "the send panel");
    expect(await fill(app, 'input[placeholder="Recipient address (0x…)"]', "0x" + "5".repeat(40))).toBe(true);
    expect(await fill(app, 'input[placeholder="0.00"]', "7,5a")).toBe(true);
    expect(await app.execute<string>(`return document.querySelector('input[placeholder="0.00"]').value`)).toBe("75");
    expect(await fill(app, 'input[placeholder="0.00"]', "7.5")).toBe(true);
    expect(await clickByText(app, "button", "Confirm with PIN")).toBe(true);
    await confirmPin();
    await waitForText("Sent — confirming on-chain.", "the sent note");
    await waitForText("$17.50", "the balance after the send", 15_000);
    await shoot("wallet-sent");
  }, 120_000);

  it("presents the skill credential, and frees the mock camera when the scanner is cancelled", async () => {
    expect(await clickByText(app, '[role="tab"]', "Identity")).toBe(true);
    await waitForText("Issued by Quvo Identity", "the credential card");
    expect(await clickByText(app, "button", "Present")).toBe(true);
    await waitForText("Verified by Quvo Identity ✓", "the verification");
    const presented = await app.execute<string>(`return document.querySelector('[role="dialog"] [data-qr-text]')?.getAttribute("data-qr-text") ?? ""`);
    expect(presented).toMatch(/^quvo:vc:urn:uuid:/);
    await shoot("wallet-present");
    expect(await clickByText(app, "button", "Done")).toBe(true);

    expect(await clickByText(app, "button", "+ Scan")).toBe(true);
    await waitForText("Point at a Quvo QR code", "the scanner");
    await app.waitFor(
      () => app.execute<boolean>(`const stream = document.querySelector('[role="dialog"] video')?.srcObject; if (stream) window.__scanStream = stream; return Boolean(stream) && stream.getVideoTracks().every((t) => t.readyState === "live");`),
      "the live mock camera",
      20_000,
    );
    await shoot("wallet-scanner");
    expect(await clickByText(app, "button", "Cancel")).toBe(true);
    await app.waitFor(
      () => app.execute<boolean>(`return !document.querySelector("video") && window.__scanStream.getTracks().every((t) => t.readyState === "ended")`),
      "the camera released",
      10_000,
    );
  }, 90_000);

  it("puts the user on the waiting list with the country from their record", async () => {
    await visit("/wallet/early-access", "The Quvo wallet is almost here");
    await app.waitFor(() => app.execute<boolean>(`return document.querySelector("form select")?.value === "JM"`), "Jamaica prefilled", 20_000);
    expect(await app.execute<string>("return document.title")).toBe("Quvo Wallet — Early Access");
    expect(await clickByText(app, "button", "Add me to the waitlist")).toBe(true);
    await waitForText("Enter a valid email.", "the e-mail check");
    expect(await fill(app, 'input[type="email"]', "  ama@example.com ")).toBe(true);
    await shoot("wallet-waitlist");
    expect(await clickByText(app, "button", "Add me to the waitlist")).toBe(true);
    await waitForText("You're on the list. We'll be in touch.", "the confirmation");
    expect(standin.services.state.walletWaitlist).toMatchObject([{ email: "ama@example.com", region: "Jamaica" }]);
  }, 60_000);

  it("tops the ledger wallet up by card without sending the card, and rejects the offline double spend", async () => {
    await visit("/admin/wallet", "Available balance");
    await waitForText("$270.00", "the ledger balance in XCD");
    expect(await clickByText(app, "button", "Add money")).toBe(true);
    await app.waitFor(() => app.execute<boolean>(`return Boolean(document.querySelector('input[placeholder="Card number"]'))`), "the top-up panel", 10_000);
    expect(await fill(app, 'input[placeholder="Card number"]', "4242424242424242")).toBe(true);
    expect(await fill(app, 'input[placeholder="MM / YY"]', "04/29")).toBe(true);
    expect(await fill(app, 'input[placeholder="CVC"]', "123")).toBe(true);
    expect(await fill(app, 'input[placeholder="Amount"]', "27")).toBe(true);
    await waitForText("Visa", "the card's brand");
    await shoot("console-topup");
    expect(await clickByText(app, "button", "Add")).toBe(true);
    await waitForText("Added $27.00 via Visa.", "the top-up note");
    await waitForText("$297.00", "the balance after the top-up");
    const deposits = standin.requestLog.list().filter((entry) => entry.method === "POST" && entry.path === "/wallet/deposit");
    expect(deposits.map((entry) => entry.body)).toEqual([{ amount_usdc: 10_000_000, source: "card" }]);
    expect(JSON.stringify(standin.requestLog.list())).not.toContain("4242");

    expect(await clickByText(app, "button", "Offline demo")).toBe(true);
    await waitForText("Load purse +$100.00", "the simulator's keys", 20_000);
    expect(await clickByText(app, "button", "Load purse +$100.00")).toBe(true);
    await waitForText("You loaded $100.00 onto the offline purse", "the loaded purse");
    expect(await clickByText(app, "button", "⚠ Double-spend: pay both the same note")).toBe(true);
    await waitForText("REUSED ⚠", "the reused note");
    expect(await clickByText(app, "button", "Marcus · online")).toBe(true);
    expect(await clickByText(app, "button", "Reconcile (1)")).toBe(true);
    await waitForText("✓ settled $50.00 from You (counter 1)", "the first settlement");
    expect(await clickByText(app, "button", "Ama · online")).toBe(true);
    expect(await clickByText(app, "button", "Reconcile (1)")).toBe(true);
    await waitForText("✗ rejected $50.00 from You: DOUBLE-SPEND (counter 1 already settled)", "the double spend rejected");
    await shoot("console-double-spend");
  }, 90_000);
});
