// Recent activity of the cash wallet: received in green, sent otherwise, newest as the server orders them.
import { formatDate, readDate, useLocale, type Translator } from "../../../i18n";
import { ActivityRow } from "../ActivityRow";
import { formatUsd } from "../amounts";
import type { WalletTransaction } from "../walletRecords";

function whenOf(transaction: WalletTransaction, locale: string): string {
  return readDate(transaction.createdAt) === null ? transaction.state.toLowerCase() : formatDate(transaction.createdAt, "numericDateTime", locale);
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
            const title = isIn ? t("received") : t("sentLabel");
            return <ActivityRow key={transaction.id} isIn={isIn} title={title} detail={whenOf(transaction, locale)} amount={formatUsd(transaction.usdc, locale)} />;
          })}
        </ul>
      )}
    </section>
  );
}
