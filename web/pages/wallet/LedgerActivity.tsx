// The ledger wallet's recent activity: kind, memo or time, and the signed amount.
import { useLocale, type Translator } from "../../i18n";
import { formatMoney } from "./ledgerMoney";
import type { LedgerTransaction } from "./ledgerRecords";

function whenOf(iso: string, locale: string): string {
  const date = new Date(iso);
  return iso !== "" && !Number.isNaN(date.getTime()) ? date.toLocaleString(locale) : "";
}

export function LedgerActivity({ t, transactions, currency }: { t: Translator; transactions: LedgerTransaction[]; currency: string }) {
  const locale = useLocale();
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-xs uppercase tracking-wider text-zinc-500">{t("recentActivity")}</h3>
      {transactions.length === 0 ? (
        <p className="text-sm text-zinc-500">{t("noTransactions")}</p>
      ) : (
        <ul className="flex flex-col divide-y divide-white/5">
          {transactions.map((transaction) => {
            const isIn = transaction.direction === "in";
            return (
              <li key={transaction.id} className="flex items-center gap-3 py-2 text-sm">
                <span aria-hidden="true" className={isIn ? "text-emerald-400" : "text-zinc-400"}>
                  {isIn ? "↓" : "↑"}
                </span>
                <span className="flex-1">
                  <span className="block">{transaction.kind.replace(/_/g, " ")}</span>
                  <span className="block text-xs text-zinc-500">{transaction.memo || whenOf(transaction.createdAt, locale)}</span>
                </span>
                <span className={isIn ? "text-emerald-300" : "text-zinc-200"}>{`${isIn ? "+" : "−"}${formatMoney(transaction.display, currency, locale)}`}</span>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}
