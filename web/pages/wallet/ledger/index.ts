// The staff console's ledger wallet: its calls and records, money in micro-units and as shown, the
// activity, and the self-custody demonstration.
export { LedgerActivity } from "./LedgerActivity";
export { cashOut, disburse, lookUpPhone, sendToUser, topUp } from "./ledgerApi";
export { amountOf, currencySymbol, formatMoney, microOf } from "./ledgerMoney";
export type { LedgerWallet } from "./ledgerRecords";
export { SelfCustodyPanel } from "./SelfCustodyPanel";
export { type LedgerData, useLedgerWallet } from "./useLedgerWallet";
