// Recent activity of the cash wallet: received in green, sent otherwise, newest as the server orders them.
import { useLocale, type Translator } from "../../i18n";
import { formatUsd } from "./amounts";
import type { WalletTransaction } from "./walletRecords";

function whenOf(transaction: WalletTransaction, locale: string): string {
  const date = transaction.createdAt ? new Date(transaction.createdAt) : null;
  return date !== null && !Number.isNaN(date.getTime()) ? date.toLocaleString(locale) : transaction.state.toLowerCase();
}

export function ActivityList({ t, transactions, loading }: { t: Translator; transactions: WalletTransaction[] | null; loading: boolean }) {
  const locale = useLocale();
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-xs uppercase tracking-wider text-zinc-500">{t("recentActivity")}</h3>
      {transactions === null || transactions.length === 0 ? (
        <p className="text-sm text-zinc-500">{transactions === null && loading ? t("loading") : t("noTransactions")}</p>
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
                  <span className="block">{isIn ? t("received") : t("sentLabel")}</span>
                  <span className="block text-xs text-zinc-500">{whenOf(transaction, locale)}</span>
                </span>
                <span className={isIn ? "text-emerald-300" : "text-zinc-200"}>
                  {isIn ? "+" : "−"}
                  {formatUsd(transaction.usdc, locale)}
                </span>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}
