// The ledger wallet's recent activity: kind, memo or time, and the signed amount.
import { formatDate, useLocale, type Translator } from "../../../i18n";
import { ActivityRow } from "../ActivityRow";
import { formatMoney } from "./ledgerMoney";
import type { LedgerTransaction } from "./ledgerRecords";

export function LedgerActivity({ t, transactions, currency }: { t: Translator; transactions: LedgerTransaction[]; currency: string }) {
  const locale = useLocale();
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-xs uppercase tracking-wider text-zinc-500">{t("recentActivity")}</h3>
      {transactions.length === 0 ? (
        <p className="text-sm text-zinc-500">{t("noTransactions")}</p>
      ) : (
        <ul className="flex flex-col divide-y divide-white/5">
          {transactions.map((transaction) => (
            <ActivityRow
              key={transaction.id}
              isIn={transaction.direction === "in"}
              title={transaction.kind.replace(/_/g, " ")}
              detail={transaction.memo || formatDate(transaction.createdAt, "numericDateTime", locale)}
              amount={formatMoney(transaction.display, currency, locale)}
            />
          ))}
        </ul>
      )}
    </section>
  );
}
