// The ledger's answers read into the console's shapes.
import { textOf } from "../../shared";
import { rateOf } from "./ledgerMoney";
import { isRecord } from "../../../decode";

export interface LedgerWallet {
  userId: string;
  name: string;
  phone: string;
  currency: string;
  /** Null when the server's rate is not a positive number: no amount can be converted then. */
  rate: number | null;
  display: number;
  selfCustodyProvisioned: boolean;
}

export interface LedgerTransaction {
  id: string;
  direction: string;
  kind: string;
  memo: string;
  createdAt: string;
  display: number;
}

const numberOf = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);
const idOf = (value: unknown) => (typeof value === "string" || typeof value === "number" ? String(value) : "");

export const emptyLedgerWallet: LedgerWallet = { userId: "", name: "", phone: "", currency: "XCD", rate: 1, display: 0, selfCustodyProvisioned: false };

export function ledgerWalletOf(value: unknown): LedgerWallet {
  const record = isRecord(value) ? value : {};
  return {
    userId: idOf(record.user_id),
    name: textOf(record, "name"),
    phone: textOf(record, "phone"),
    currency: textOf(record, "currency") || "XCD",
    rate: rateOf(record.rate),
    display: numberOf(record.display),
    selfCustodyProvisioned: record.self_custody_provisioned === true,
  };
}

export function ledgerTransactionsOf(value: unknown): LedgerTransaction[] {
  const list = isRecord(value) && Array.isArray(value.transactions) ? value.transactions.filter(isRecord) : [];
  return list.map((item) => ({
    id: idOf(item.id),
    direction: textOf(item, "direction"),
    kind: textOf(item, "kind"),
    memo: textOf(item, "memo"),
    createdAt: textOf(item, "created_at"),
    display: numberOf(item.display),
  }));
}

export interface PhoneLookup {
  found: boolean;
  userId: string;
  name: string;
}

export function phoneLookupOf(value: unknown): PhoneLookup {
  const record = isRecord(value) ? value : {};
  return { found: record.found === true, userId: idOf(record.user_id), name: textOf(record, "name") };
}
