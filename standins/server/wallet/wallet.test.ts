// The cash wallet's setup and transfers through PIN-confirmed challenges, credentials, connections,
// the waiting list and the SDK module.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signedInStandin } from "../test/harness";

const live = signedInStandin();
const call = (method: string, path: string, body?: unknown) => send(live.standin, method, path, body, live.session.access_token);
const read = async (response: Promise<Response>) => (await response).json() as Promise<Record<string, unknown>>;
const complete = (challengeId: unknown, body: unknown) => send(live.standin, "POST", `/__standin/wallet-sdk/challenges/${String(challengeId)}/complete`, body);

async function setUpWallet(): Promise<string> {
  const pending = await read(call("POST", "/wallet/circle/provision"));
  expect((await complete(pending.challengeId, { userToken: pending.userToken, pin: "123456" })).status).toBe(200);
  return String((await read(call("POST", "/wallet/circle/provision"))).address);
}

describe("the cash wallet", () => {
  it("hands out a setup challenge first, and an address on BASE-SEPOLIA with the faucet's transfer once it is completed", async () => {
    const pending = await read(call("POST", "/wallet/circle/provision"));
    expect(pending).toMatchObject({ enabled: true, blockchain: "BASE-SEPOLIA", appId: expect.any(String), encryptionKey: expect.any(String) });
    expect(pending.address).toBeUndefined();
    expect((await complete(pending.challengeId, { userToken: "someone else's", pin: "123456" })).status).toBe(401);
    expect((await complete(pending.challengeId, { userToken: pending.userToken, pin: "12" })).status).toBe(400);
    expect((await complete(pending.challengeId, { userToken: pending.userToken, pin: "123456" })).status).toBe(200);
    expect((await complete(pending.challengeId, { userToken: pending.userToken, pin: "123456" })).status).toBe(409);
    const ready = await read(call("POST", "/wallet/circle/provision"));
    expect(ready).toEqual({ enabled: true, address: expect.stringMatching(/^0x[0-9a-f]{40}$/), blockchain: "BASE-SEPOLIA" });
    expect(await read(call("GET", "/wallet/circle/summary"))).toEqual({
      usdc: 25,
      transactions: [{ id: expect.any(String), direction: "in", usdc: 25, created_at: expect.any(String), state: "COMPLETE" }],
    });
  });

  it("sends after the PIN confirms, and refuses more than the balance", async () => {
    await setUpWallet();
    const to = "0x" + "7".repeat(40);
    const over = await call("POST", "/wallet/circle/transfer", { to, amount: "25.01" });
    expect(over.status).toBe(400);
    expect(await over.text()).toContain("insufficient balance");
    const started = await read(call("POST", "/wallet/circle/transfer", { to, amount: "10.5" }));
    expect(started).toMatchObject({ enabled: true, challengeId: expect.any(String), userToken: expect.any(String) });
    expect((await complete(started.challengeId, { userToken: started.userToken, pin: "123456" })).status).toBe(200);
    const summary = await read(call("GET", "/wallet/circle/summary"));
    expect(summary.usdc).toBe(14.5);
    expect(summary.transactions).toMatchObject([{ direction: "out", usdc: 10.5 }, { direction: "in" }]);
  });

  it.each([
    ["a short address", { to: "0x1234", amount: "1" }],
    ["an amount that is no number", { to: "0x" + "7".repeat(40), amount: "1,5" }],
    ["a zero amount", { to: "0x" + "7".repeat(40), amount: "0" }],
  ])("refuses a transfer with %s", async (_, body) => {
    await setUpWallet();
    expect((await call("POST", "/wallet/circle/transfer", body)).status).toBe(400);
  });

  it("opens the top-up page for the user's own wallet only", async () => {
    const address = await setUpWallet();
    const session = await read(call("POST", "/wallet/onramp/session", { wallet_address: address, network: "base" }));
    const page = await fetch(String(session.redirect_url));
    expect(await page.text()).toContain(address);
    expect((await call("POST", "/wallet/onramp/session", { wallet_address: "0x" + "1".repeat(40), network: "base" })).status).toBe(400);
  });
});

describe("identity and connections", () => {
  it("issues one skill credential per user that verifies", async () => {
    const [credential] = (await (await call("GET", "/identity/credentials")).json()) as Record<string, string>[];
    expect(credential).toMatchObject({ vc_type: "VerifiableSkillCredential", vc_id: expect.stringMatching(/^urn:uuid:/) });
    const verdict = await read(call("GET", `/identity/credentials/${encodeURIComponent(credential?.vc_id ?? "")}/verify`));
    expect(verdict.verified).toBe(true);
    expect((await call("GET", "/identity/credentials/urn%3Auuid%3Aunknown/verify")).status).toBe(404);
  });

  it("adds, lists newest first and removes connections", async () => {
    const ama = await read(call("POST", "/wallet/connections", { name: "Ama", handle: "@ama", verified: true }));
    await call("POST", "/wallet/connections", { name: "Marcus", verified: false });
    expect(await (await call("GET", "/wallet/connections")).json()).toMatchObject([{ name: "Marcus", handle: null }, { name: "Ama", verified: true }]);
    expect((await call("DELETE", `/wallet/connections/${String(ama.id)}`)).status).toBe(204);
    expect((await call("DELETE", `/wallet/connections/${String(ama.id)}`)).status).toBe(404);
    expect((await call("POST", "/wallet/connections", { name: " " })).status).toBe(400);
  });

  it("keeps one waiting-list entry per e-mail and refuses an address without an at sign", async () => {
    expect((await call("POST", "/wallet/waitlist", { email: "Ama@Example.com", region: "Jamaica" })).status).toBe(201);
    expect((await call("POST", "/wallet/waitlist", { email: "ama@example.com", region: "Barbados" })).status).toBe(200);
    expect((await call("POST", "/wallet/waitlist", { email: "ama.example.com", region: "Jamaica" })).status).toBe(400);
    expect(live.standin.server.services.state.walletWaitlist).toMatchObject([{ email: "ama@example.com", region: "Barbados" }]);
  });

  it("serves the SDK as a JavaScript module", async () => {
    const response = await fetch(`${live.standin.base}/__standin/wallet-sdk.js`);
    expect(response.headers.get("content-type")).toContain("text/javascript");
    expect(await response.text()).toContain("export class W3SSdk");
  });
});
