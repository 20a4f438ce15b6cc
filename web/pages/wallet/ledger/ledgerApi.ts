// The staff console's calls to the maker's wallet ledger; amounts travel in micro-units.
import { apiGet, apiPost } from "../../../api";
import { isRecord } from "../../../decode";
import { ledgerTransactionsOf, ledgerWalletOf, phoneLookupOf, type LedgerTransaction, type LedgerWallet, type PhoneLookup } from "./ledgerRecords";

export async function fetchLedgerWallet(): Promise<LedgerWallet> {
  return ledgerWalletOf(await apiGet<unknown>("/wallet"));
}

export async function fetchLedgerTransactions(): Promise<LedgerTransaction[]> {
  return ledgerTransactionsOf(await apiGet<unknown>("/wallet/transactions"));
}

export async function lookUpPhone(phone: string): Promise<PhoneLookup> {
  return phoneLookupOf(await apiGet<unknown>(`/wallet/lookup?phone=${encodeURIComponent(phone)}`));
}

export async function sendToUser(toUserId: string, amountMicro: number): Promise<void> {
  await apiPost<unknown>("/wallet/transfer", { to_user_id: toUserId, amount_usdc: amountMicro, memo: null });
}

/** Only the amount and the source: card and account details never leave the form. */
export async function topUp(amountMicro: number, source: "card" | "bank"): Promise<void> {
  await apiPost<unknown>("/wallet/deposit", { amount_usdc: amountMicro, source });
}

export interface CashOutAnswer {
  rail: string;
  eta: string;
}

export async function cashOut(amountMicro: number, bankName: string | null, bankAccount: string): Promise<CashOutAnswer> {
  const body = { amount_usdc: amountMicro, ...(bankName ? { bank_name: bankName } : {}), bank_account: bankAccount };
  const answer = await apiPost<unknown>("/wallet/withdraw", body);
  const record = isRecord(answer) ? answer : {};
  return { rail: typeof record.rail === "string" ? record.rail : "", eta: typeof record.eta === "string" ? record.eta : "" };
}

export async function disburse(toUserId: string, amountMicro: number): Promise<void> {
  await apiPost<unknown>("/wallet/disburse", { to_user_id: toUserId, amount_usdc: amountMicro, memo: "Government disbursement" });
}
