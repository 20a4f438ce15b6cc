// The account-based ledger: balances at the XCD rate, transfers by user id after a phone lookup,
// refusals of more than the balance, cash-outs with their rail, and disbursements by staff only.
// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { send, signIn, startTestStandin, type Session, type TestStandin } from "../test/harness";

const kStaffPhone = "+15550002222";
let standin: TestStandin;
let user: Session;
let staff: Session;

beforeEach(async () => {
  standin = await startTestStandin({ staff: [kStaffPhone] });
  user = await signIn(standin, "+15550001111");
  staff = await signIn(standin, kStaffPhone);
});
afterEach(() => standin.close());

const as = (session: Session) => (method: string, path: string, body?: unknown) => send(standin, method, path, body, session.access_token);
const json = async (response: Promise<Response>) => (await response).json() as Promise<Record<string, unknown>>;

describe("the ledger", () => {
  it("shows the balance in XCD at 2.7 and moves money to a user found by phone", async () => {
    expect(await json(as(user)("GET", "/wallet"))).toMatchObject({ currency: "XCD", rate: 2.7, display: 270, self_custody_provisioned: false });
    const found = await json(as(user)("GET", `/wallet/lookup?phone=${encodeURIComponent(kStaffPhone)}`));
    expect(found).toMatchObject({ found: true, user_id: expect.any(String) });
    expect(await json(as(user)("GET", "/wallet/lookup?phone=%2B15550009999"))).toEqual({ found: false });
    expect((await as(user)("POST", "/wallet/transfer", { to_user_id: found.user_id, amount_usdc: 3_703_704, memo: null })).status).toBe(200);
    expect((await json(as(staff)("GET", "/wallet"))).display).toBe(280);
    const { transactions } = (await json(as(user)("GET", "/wallet/transactions"))) as { transactions: Record<string, unknown>[] };
    expect(transactions[0]).toMatchObject({ direction: "out", kind: "transfer_out", display: 10 });
  });

  it.each([
    ["/wallet/transfer", "to_user_id"],
    ["/wallet/withdraw", "bank_account"],
  ])("refuses more than the balance on %s", async (path) => {
    const recipient = String((await json(as(staff)("GET", "/wallet"))).user_id);
    const response = await as(user)("POST", path, { to_user_id: recipient, bank_account: "0312345678", amount_usdc: 100_000_001 });
    expect(response.status).toBe(400);
    expect(await response.text()).toContain("insufficient balance");
  });

  it("takes top-ups and answers a cash-out with its rail and time", async () => {
    expect((await as(user)("POST", "/wallet/deposit", { amount_usdc: 5_000_000, source: "card" })).status).toBe(200);
    expect((await as(user)("POST", "/wallet/deposit", { amount_usdc: 5_000_000, source: "cash" })).status).toBe(400);
    expect(await json(as(user)("POST", "/wallet/withdraw", { amount_usdc: 1_000_000, bank_name: "Antigua Commercial Bank", bank_account: "0312-3456" }))).toMatchObject({
      rail: expect.any(String),
      eta: expect.any(String),
    });
  });

  it("mints disbursements for staff only", async () => {
    const recipient = String((await json(as(user)("GET", "/wallet"))).user_id);
    const body = { to_user_id: recipient, amount_usdc: 10_000_000, memo: "Government disbursement" };
    expect((await as(user)("POST", "/wallet/disburse", body)).status).toBe(403);
    expect((await send(standin, "POST", "/wallet/disburse", body)).status).toBe(401);
    expect((await as(staff)("POST", "/wallet/disburse", body)).status).toBe(200);
    expect((await json(as(user)("GET", "/wallet"))).display).toBe(297);
  });

  it.each([0, -5, 1.5, "10"])("refuses the amount %j", async (amount) => {
    expect((await as(user)("POST", "/wallet/deposit", { amount_usdc: amount, source: "card" })).status).toBe(400);
  });
});
