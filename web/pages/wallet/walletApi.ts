// The wallet pages' calls to the main server.
import { apiDelete, apiGet, apiPost } from "../../api";
import { textOf } from "../shared";
import {
  connectionOf,
  connectionsOf,
  credentialsOf,
  provisionOf,
  summaryOf,
  type IdentityCredential,
  type WalletConnection,
  type WalletProvision,
  type WalletSummary,
} from "./walletRecords";
import type { ScannedContact } from "./scannedText";
import { parsedUrl } from "../../parse";
import { isRecord } from "../../decode";

export async function provisionWallet(signal?: AbortSignal): Promise<WalletProvision> {
  return provisionOf(await apiPost<unknown>("/api/wallet/circle/provision", undefined, { signal }));
}

export async function fetchSummary(): Promise<WalletSummary> {
  return summaryOf(await apiGet<unknown>("/api/wallet/circle/summary"));
}

/** Only a web page is handed to the opener: any other scheme could start a program on the desktop. */
export function webAddressOf(text: string): string | null {
  const url = parsedUrl(text);
  return url !== null && (url.protocol === "http:" || url.protocol === "https:") ? url.href : null;
}

/** The top-up provider's page for this wallet, or null when the server offers none (or none a browser should open). */
export async function startTopUp(address: string, network: string): Promise<string | null> {
  const answer = await apiPost<unknown>("/api/wallet/onramp/session", { wallet_address: address, network });
  return webAddressOf(isRecord(answer) ? textOf(answer, "redirect_url") : "");
}

export async function startSend(to: string, amount: string): Promise<WalletProvision> {
  return provisionOf(await apiPost<unknown>("/api/wallet/circle/transfer", { to, amount }));
}

export async function fetchCredentials(): Promise<IdentityCredential[]> {
  return credentialsOf(await apiGet<unknown>("/api/identity/credentials"));
}

export async function verifyCredential(vcId: string): Promise<unknown> {
  return apiGet<unknown>(`/api/identity/credentials/${encodeURIComponent(vcId)}/verify`);
}

export async function fetchConnections(): Promise<WalletConnection[]> {
  return connectionsOf(await apiGet<unknown>("/api/wallet/connections"));
}

export async function addConnection(contact: ScannedContact): Promise<WalletConnection | null> {
  return connectionOf(await apiPost<unknown>("/api/wallet/connections", contact));
}

export async function removeConnection(id: string): Promise<void> {
  await apiDelete<unknown>(`/api/wallet/connections/${encodeURIComponent(id)}`);
}

export interface UserRecord {
  email: string;
  region: string;
}

export async function fetchUserRecord(): Promise<UserRecord> {
  const answer = await apiGet<unknown>("/api/user/me");
  const record = isRecord(answer) ? answer : {};
  return { email: textOf(record, "email"), region: textOf(record, "user_region") };
}

export async function joinWaitlist(email: string, region: string): Promise<void> {
  await apiPost<unknown>("/api/wallet/waitlist", { email, region });
}
