// Kept between requests for this area: the maker's ledger.

// One movement on the maker's account-based ledger, in millionths of a USD coin.
export interface LedgerEntry {
  id: string;
  userId: string;
  direction: "in" | "out";
  kind: string;
  memo: string | null;
  amountMicro: number;
  createdAt: string;
}

export interface LedgerState {
  ledgerEntries: LedgerEntry[];
}

export function emptyLedgerState(): LedgerState {
  return {
    ledgerEntries: [],
  };
}
