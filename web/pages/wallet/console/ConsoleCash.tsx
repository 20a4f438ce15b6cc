// The console's cash tab: self-custody, the ledger balance, the actions and their panels, the activity.
import { useState } from "react";
import { useLocale, useTranslator } from "../../../i18n";
import { ConsoleCashOut } from "./ConsoleCashOut";
import { ConsoleDisburse } from "./ConsoleDisburse";
import { ConsoleRequest } from "./ConsoleRequest";
import { ConsoleSend } from "./ConsoleSend";
import { ConsoleTopUp } from "./ConsoleTopUp";
import { LedgerActivity, formatMoney, type LedgerData, SelfCustodyPanel } from "../ledger";
import { OfflineSimulator } from "../offline";

type Action = "send" | "request" | "addMoney" | "cashOut" | "disburse";

const actions: readonly Action[] = ["send", "request", "addMoney", "cashOut"];

export function ConsoleCash({ ledger }: { ledger: LedgerData }) {
  const t = useTranslator("adminWallet");
  const locale = useLocale();
  const [action, setAction] = useState<Action>("send");
  const [simulating, setSimulating] = useState(false);
  const { wallet } = ledger;

  if (simulating) return <OfflineSimulator onBack={() => setSimulating(false)} />;
  const choice = (id: Action) =>
    `rounded-2xl border px-3 py-2 text-sm transition-colors ${action === id ? "border-white/40 bg-white/5" : "border-white/10 text-zinc-300 hover:border-white/30"}`;
  const panelProps = { t, wallet, onDone: ledger.reload };
  return (
    <div className="flex flex-col gap-5">
      <SelfCustodyPanel provisioned={wallet.selfCustodyProvisioned} />
      <section className="flex flex-col gap-1 rounded-3xl border border-white/10 bg-gradient-to-br from-emerald-950/50 to-zinc-950 p-6">
        <span className="text-xs uppercase tracking-wider text-zinc-400">{t("availableBalance")}</span>
        <span className="text-4xl font-light">{formatMoney(wallet.display, wallet.currency, locale)}</span>
      </section>
      <div className="grid grid-cols-4 gap-2">
        {actions.map((id) => (
          <button key={id} type="button" onClick={() => setAction(id)} aria-pressed={action === id} className={choice(id)}>
            {t(id)}
          </button>
        ))}
      </div>
      <div className="flex gap-2">
        <button type="button" onClick={() => setAction("disburse")} aria-pressed={action === "disburse"} className={choice("disburse")}>
          {t("disburse")}
        </button>
        <button type="button" onClick={() => setSimulating(true)} className={choice("send").replace("border-white/40 bg-white/5", "border-white/10")}>
          {t("offlineDemo")}
        </button>
      </div>
      {action === "send" ? <ConsoleSend {...panelProps} /> : null}
      {action === "request" ? <ConsoleRequest t={t} wallet={wallet} /> : null}
      {action === "addMoney" ? <ConsoleTopUp {...panelProps} /> : null}
      {action === "cashOut" ? <ConsoleCashOut {...panelProps} /> : null}
      {action === "disburse" ? <ConsoleDisburse {...panelProps} /> : null}
      <LedgerActivity t={t} transactions={ledger.transactions} currency={wallet.currency} />
    </div>
  );
}
