// The wallet server's answers read into the page's shapes; a field of the wrong type reads as absent.
import { textOf } from "../shared";
import { isRecord, type JsonRecord } from "../../decode";

export interface WalletSession {
  challengeId: string;
  appId: string;
  userToken: string;
  encryptionKey: string;
}

export interface WalletProvision extends Partial<WalletSession> {
  enabled: boolean;
  address?: string;
  blockchain?: string;
}

export interface WalletTransaction {
  id: string;
  direction: string;
  usdc: number;
  createdAt?: string;
  state: string;
}

export interface WalletSummary {
  usdc: number;
  transactions: WalletTransaction[];
}

export interface IdentityCredential {
  id: string;
  vcId: string;
  vcType: string;
}

export interface WalletConnection {
  id: string;
  name: string;
  handle?: string;
  verified: boolean;
}

const recordOf = (value: unknown): JsonRecord => (isRecord(value) ? value : {});
const optionalText = (record: JsonRecord, key: string): string | undefined => textOf(record, key) || undefined;
const numberOf = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : Number(value) || 0);
const idOf = (value: unknown): string => (typeof value === "string" || typeof value === "number" ? String(value) : "");

export function provisionOf(value: unknown): WalletProvision {
  const record = recordOf(value);
  return {
    enabled: record.enabled === true,
    address: optionalText(record, "address"),
    blockchain: optionalText(record, "blockchain"),
    challengeId: optionalText(record, "challengeId"),
    appId: optionalText(record, "appId"),
    userToken: optionalText(record, "userToken"),
    encryptionKey: optionalText(record, "encryptionKey"),
  };
}

export function summaryOf(value: unknown): WalletSummary {
  const record = recordOf(value);
  const list = Array.isArray(record.transactions) ? record.transactions.filter(isRecord) : [];
  return {
    usdc: numberOf(record.usdc),
    transactions: list.map((item) => ({
      id: idOf(item.id),
      direction: textOf(item, "direction"),
      usdc: numberOf(item.usdc),
      createdAt: optionalText(item, "created_at"),
      state: textOf(item, "state"),
    })),
  };
}

export function credentialsOf(value: unknown): IdentityCredential[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isRecord).map((item) => ({ id: idOf(item.id), vcId: textOf(item, "vc_id"), vcType: textOf(item, "vc_type") }));
}

export function connectionOf(value: unknown): WalletConnection | null {
  if (!isRecord(value)) return null;
  return { id: idOf(value.id), name: textOf(value, "name"), handle: optionalText(value, "handle"), verified: value.verified === true };
}

export function connectionsOf(value: unknown): WalletConnection[] {
  if (!Array.isArray(value)) return [];
  return value.map(connectionOf).filter((connection): connection is WalletConnection => connection !== null);
}
