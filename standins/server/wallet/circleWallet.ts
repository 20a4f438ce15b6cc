// The wallet provider's side of the cash wallet: provisioning with a setup challenge, the balance and
// transfers on "BASE-SEPOLIA", and challenges that the provider's SDK completes with the user's PIN.
import { createHash, randomBytes } from "node:crypto";
import { forUser } from "../auth/session";
import type { RequestContext } from "../http/context";
import { jsonObject, nonBlankField, stringField } from "../http/fields";
import { badRequest, HttpError, notFound, unauthorized } from "../http/httpError";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { takeId } from "../store/state";
import type { CircleWallet, WalletChallenge } from "./state";
import type { User } from "../auth/state";

export const kBlockchain = "BASE-SEPOLIA";
const kAppId = "standin-wallet-app";
const kMicro = 1_000_000;
// A new wallet is funded by the test faucet once, as the provider's sandbox does.
const kFaucetMicro = 25 * kMicro;
const kFaucetAddress = "0x4f1c2a9e7b3d5c8a6e0f2b4d6a8c0e2f4a6b8c0d";
const kAddress = /^0x[0-9a-fA-F]{40}$/;
const kPin = /^\d{6}$/;

function addressOf(userId: string): string {
  return `0x${createHash("sha256").update(`wallet:${userId}`).digest("hex").slice(0, 40)}`;
}

function walletOf(services: Services, user: User): CircleWallet | undefined {
  return services.state.circleWallets.find((wallet) => wallet.userId === user.id);
}

function openChallenge(services: Services, user: User, transfer: WalletChallenge["transfer"]): WalletChallenge {
  const challenge: WalletChallenge = {
    id: takeId(services.state, "challenge"),
    userId: user.id,
    userToken: randomBytes(18).toString("base64url"),
    encryptionKey: randomBytes(32).toString("base64"),
    transfer,
    completedAt: null,
  };
  services.state.walletChallenges.push(challenge);
  return challenge;
}

const sessionOf = (challenge: WalletChallenge) => ({
  challengeId: challenge.id,
  appId: kAppId,
  userToken: challenge.userToken,
  encryptionKey: challenge.encryptionKey,
});

function provision(_ctx: RequestContext, user: User, services: Services): Reply {
  const wallet = walletOf(services, user);
  if (wallet?.address) return json({ enabled: true, address: wallet.address, blockchain: wallet.blockchain });
  return json({ enabled: true, blockchain: kBlockchain, ...sessionOf(openChallenge(services, user, null)) });
}

function summary(_ctx: RequestContext, user: User, services: Services): Reply {
  const wallet = walletOf(services, user);
  if (!wallet?.address) throw notFound("No wallet is set up yet");
  const transactions = services.state.circleTransfers
    .filter((transfer) => transfer.userId === user.id)
    .reverse()
    .map((transfer) => ({
      id: transfer.id,
      direction: transfer.direction,
      usdc: transfer.amountMicro / kMicro,
      created_at: transfer.createdAt,
      state: transfer.state,
    }));
  return json({ usdc: wallet.balanceMicro / kMicro, transactions });
}

// Amounts arrive as the user typed them: plain decimal dollars with at most six places.
function microOf(text: string): number {
  const trimmed = text.trim();
  if (!/^\d+(\.\d{1,6})?$/.test(trimmed)) throw badRequest(`"amount" must be a decimal amount, not "${text}"`);
  const micro = Math.round(Number(trimmed) * kMicro);
  if (micro <= 0) throw badRequest('"amount" must be above 0');
  return micro;
}

function startTransfer(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const to = nonBlankField(body, "to");
  if (!kAddress.test(to)) throw badRequest(`"to" must be a 0x address with 40 hexadecimal digits`);
  const amountMicro = microOf(stringField(body, "amount"));
  const wallet = walletOf(services, user);
  if (!wallet?.address) throw badRequest("No wallet is set up yet");
  if (amountMicro > wallet.balanceMicro) throw new HttpError(400, "insufficient balance: the amount is more than the wallet holds");
  return json({ enabled: true, ...sessionOf(openChallenge(services, user, { to, amountMicro })) });
}

function topUpSession(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const address = stringField(body, "wallet_address");
  const network = stringField(body, "network");
  const wallet = walletOf(services, user);
  if (!wallet?.address || wallet.address !== address) throw badRequest('"wallet_address" is not this user\'s wallet');
  const host = ctx.headers.host ?? "127.0.0.1";
  const query = new URLSearchParams({ address, network });
  return json({ redirect_url: `http://${host}/onramp?${query.toString()}` });
}

function settle(services: Services, wallet: CircleWallet, challenge: WalletChallenge): void {
  const now = isoNow(services);
  if (challenge.transfer === null) {
    wallet.address = addressOf(wallet.userId);
    wallet.balanceMicro += kFaucetMicro;
    services.state.circleTransfers.push({
      id: takeId(services.state, "transfer"),
      userId: wallet.userId,
      direction: "in",
      amountMicro: kFaucetMicro,
      counterparty: kFaucetAddress,
      state: "COMPLETE",
      createdAt: now,
    });
    return;
  }
  const { to, amountMicro } = challenge.transfer;
  if (amountMicro > wallet.balanceMicro) throw new HttpError(400, "insufficient balance: the amount is more than the wallet holds");
  wallet.balanceMicro -= amountMicro;
  services.state.circleTransfers.push({
    id: takeId(services.state, "transfer"),
    userId: wallet.userId,
    direction: "out",
    amountMicro,
    counterparty: to,
    state: "CONFIRMED",
    createdAt: now,
  });
}

// What the SDK posts once the user confirmed a challenge on its PIN screen; the challenge's user token
// is the proof that the request comes from the session the server handed out.
function completeChallenge(ctx: RequestContext, services: Services): Reply {
  const body = jsonObject(ctx);
  const challenge = services.state.walletChallenges.find((candidate) => candidate.id === ctx.params.id);
  if (!challenge) throw notFound("No such challenge");
  if (stringField(body, "userToken") !== challenge.userToken) throw unauthorized("The user token does not belong to this challenge");
  if (!kPin.test(stringField(body, "pin"))) throw badRequest("The PIN must be 6 digits");
  if (challenge.completedAt !== null) throw new HttpError(409, "This challenge was already completed");
  let wallet = services.state.circleWallets.find((candidate) => candidate.userId === challenge.userId);
  if (!wallet) {
    wallet = { userId: challenge.userId, address: null, blockchain: kBlockchain, balanceMicro: 0 };
    services.state.circleWallets.push(wallet);
  }
  if (challenge.transfer === null && wallet.address !== null) throw new HttpError(409, "The wallet is already set up");
  settle(services, wallet, challenge);
  challenge.completedAt = isoNow(services);
  return json({ status: "COMPLETE", challengeId: challenge.id });
}

export function circleWalletRoutes(services: Services): Route[] {
  return [
    { method: "POST", path: "/wallet/circle/provision", handle: forUser(services, provision) },
    { method: "GET", path: "/wallet/circle/summary", handle: forUser(services, summary) },
    { method: "POST", path: "/wallet/circle/transfer", handle: forUser(services, startTransfer) },
    { method: "POST", path: "/wallet/onramp/session", handle: forUser(services, topUpSession) },
  ];
}

/** Mounted under the stand-in's own prefix: the SDK's side channel. */
export function walletSdkRoutes(services: Services): Route[] {
  return [{ method: "POST", path: "/wallet-sdk/challenges/:id/complete", handle: (ctx) => completeChallenge(ctx, services) }];
}
