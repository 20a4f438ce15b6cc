// The maker's account-based wallet ledger that the staff console tests: balances in USD coin
// millionths shown in East Caribbean dollars, transfers between users, demo top-ups and cash-outs,
// and disbursements that only staff may mint.
import { normalizePhone } from "../auth/phoneCodes";
import { forUser } from "../auth/session";
import { forStaff } from "../staff/forStaff";
import { userById, userByPhone } from "../auth/users";
import type { RequestContext } from "../http/context";
import { jsonObject, nonBlankField, optionalString, stringField } from "../http/fields";
import { badRequest, HttpError, notFound } from "../http/httpError";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { takeId } from "../store/state";
import type { User } from "../auth/state";

const kCurrency = "XCD";
// The East Caribbean dollar is pegged to the US dollar.
const kRate = 2.7;
const kOpeningMicro = 100_000_000;
const kMaxMicro = 1_000_000_000_000;

const insufficient = () => new HttpError(400, "insufficient balance");

function ensureOpened(services: Services, user: User): void {
  const entries = services.state.ledgerEntries;
  if (entries.some((entry) => entry.userId === user.id)) return;
  entries.push({
    id: takeId(services.state, "ledger"),
    userId: user.id,
    direction: "in",
    kind: "opening_balance",
    memo: "Welcome credit",
    amountMicro: kOpeningMicro,
    createdAt: isoNow(services),
  });
}

function balanceOf(services: Services, user: User): number {
  ensureOpened(services, user);
  return services.state.ledgerEntries
    .filter((entry) => entry.userId === user.id)
    .reduce((sum, entry) => sum + (entry.direction === "in" ? entry.amountMicro : -entry.amountMicro), 0);
}

const displayOf = (micro: number) => Math.round((micro / 1_000_000) * kRate * 100) / 100;
const nameOf = (user: User) => `${user.firstName} ${user.lastName}`.trim() || null;

function record(services: Services, user: User, direction: "in" | "out", kind: string, amountMicro: number, memo: string | null): void {
  ensureOpened(services, user);
  services.state.ledgerEntries.push({ id: takeId(services.state, "ledger"), userId: user.id, direction, kind, memo, amountMicro, createdAt: isoNow(services) });
}

function amountOf(body: Record<string, unknown>): number {
  const value = body.amount_usdc;
  if (typeof value !== "number" || !Number.isSafeInteger(value) || value <= 0 || value > kMaxMicro) {
    throw badRequest('"amount_usdc" must be a whole number of micro-units above 0');
  }
  return value;
}

function recipientOf(services: Services, body: Record<string, unknown>, sender: User): User {
  const recipient = userById(services, nonBlankField(body, "to_user_id"));
  if (!recipient) throw notFound("No user with that id");
  if (recipient.id === sender.id) throw badRequest("The recipient is the sender");
  return recipient;
}

function wallet(_ctx: RequestContext, user: User, services: Services): Reply {
  const micro = balanceOf(services, user);
  return json({
    user_id: user.id,
    name: nameOf(user),
    phone: user.phone,
    currency: kCurrency,
    rate: kRate,
    balance_usdc: micro,
    display: displayOf(micro),
    self_custody_provisioned: false,
  });
}

function transactions(_ctx: RequestContext, user: User, services: Services): Reply {
  ensureOpened(services, user);
  const list = services.state.ledgerEntries
    .filter((entry) => entry.userId === user.id)
    .reverse()
    .map((entry) => ({
      id: entry.id,
      direction: entry.direction,
      kind: entry.kind,
      memo: entry.memo,
      created_at: entry.createdAt,
      amount_usdc: entry.amountMicro,
      display: displayOf(entry.amountMicro),
    }));
  return json({ transactions: list });
}

function lookup(ctx: RequestContext, _user: User, services: Services): Reply {
  const phone = normalizePhone(ctx.query.get("phone") ?? "");
  if (phone === null) throw badRequest('"phone" must be a full phone number');
  const found = userByPhone(services, phone);
  return json(found ? { found: true, user_id: found.id, name: nameOf(found) } : { found: false });
}

function transfer(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const amount = amountOf(body);
  const recipient = recipientOf(services, body, user);
  const memo = optionalString(body, "memo") ?? null;
  if (amount > balanceOf(services, user)) throw insufficient();
  record(services, user, "out", "transfer_out", amount, memo);
  record(services, recipient, "in", "transfer_in", amount, memo);
  return json({ ok: true });
}

function deposit(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const amount = amountOf(body);
  const source = stringField(body, "source");
  if (source !== "card" && source !== "bank") throw badRequest('"source" must be "card" or "bank"');
  record(services, user, "in", source === "card" ? "card_top_up" : "bank_top_up", amount, null);
  return json({ ok: true });
}

function withdraw(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const amount = amountOf(body);
  const account = stringField(body, "bank_account").replace(/\D/g, "");
  if (account.length < 4) throw badRequest('"bank_account" must hold at least 4 digits');
  const bank = optionalString(body, "bank_name")?.trim() || null;
  if (amount > balanceOf(services, user)) throw insufficient();
  record(services, user, "out", "cash_out", amount, `${bank ?? "Bank"} ••${account.slice(-4)}`);
  return json({ ok: true, rail: "ECACH", eta: "~T+1" });
}

function disburse(ctx: RequestContext, _user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const amount = amountOf(body);
  const recipient = userById(services, nonBlankField(body, "to_user_id"));
  if (!recipient) throw notFound("No user with that id");
  record(services, recipient, "in", "government_disbursement", amount, optionalString(body, "memo") ?? null);
  return json({ ok: true });
}

export function ledgerRoutes(services: Services): Route[] {
  return [
    { method: "GET", path: "/wallet", handle: forUser(services, wallet) },
    { method: "GET", path: "/wallet/transactions", handle: forUser(services, transactions) },
    { method: "GET", path: "/wallet/lookup", handle: forUser(services, lookup) },
    { method: "POST", path: "/wallet/transfer", handle: forUser(services, transfer) },
    { method: "POST", path: "/wallet/deposit", handle: forUser(services, deposit) },
    { method: "POST", path: "/wallet/withdraw", handle: forUser(services, withdraw) },
    { method: "POST", path: "/wallet/disburse", handle: forStaff(services, disburse) },
  ];
}
