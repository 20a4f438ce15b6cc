// The staff console's ledger data: the wallet and its transactions, loaded together and again after
// every successful action. A failed load still shows the console, with a balance of 0.
import { useCallback, useEffect, useRef, useState } from "react";
import { ApiError } from "../../../api";
import { fetchLedgerTransactions, fetchLedgerWallet } from "./ledgerApi";
import { emptyLedgerWallet, type LedgerTransaction, type LedgerWallet } from "./ledgerRecords";

export type LoadFailure = { kind: "status"; status: number; message: string } | { kind: "network" } | null;

export interface LedgerData {
  loading: boolean;
  wallet: LedgerWallet;
  transactions: LedgerTransaction[];
  failure: LoadFailure;
  reload(): void;
}

export function useLedgerWallet(): LedgerData {
  const [loading, setLoading] = useState(true);
  const [wallet, setWallet] = useState<LedgerWallet>(emptyLedgerWallet);
  const [transactions, setTransactions] = useState<LedgerTransaction[]>([]);
  const [failure, setFailure] = useState<LoadFailure>(null);
  const mounted = useRef(true);

  const reload = useCallback(() => {
    Promise.all([fetchLedgerWallet(), fetchLedgerTransactions()])
      .then(([loadedWallet, loadedTransactions]) => {
        if (!mounted.current) return;
        setWallet(loadedWallet);
        setTransactions(loadedTransactions);
        setFailure(null);
      })
      .catch((error: unknown) => {
        if (!mounted.current) return;
        setFailure(error instanceof ApiError ? { kind: "status", status: error.status, message: error.message } : { kind: "network" });
      })
      .finally(() => {
        if (mounted.current) setLoading(false);
      });
  }, []);

  useEffect(() => {
    mounted.current = true;
    reload();
    return () => {
      mounted.current = false;
    };
  }, [reload]);

  return { loading, wallet, transactions, failure, reload };
}
