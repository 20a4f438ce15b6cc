// Cashing out to a bank account: the bank is guessed from the account number, and can be chosen.
import { useState } from "react";
import { useLocale, type Translator } from "../../../i18n";
import { checkAmount } from "./consoleAmount";
import { consoleFailure } from "./consoleFailure";
import { ConsoleButton, consoleField, ConsoleNoteLine, ConsolePanel } from "./consolePieces";
import { banksOf, digitsOf, guessBank, type BankGuess } from "./bankGuess";
import { cashOut, amountOf, formatMoney, type LedgerWallet } from "../ledger";
import { useConsoleAction } from "./useConsoleAction";

export function ConsoleCashOut({ t, wallet, onDone }: { t: Translator; wallet: LedgerWallet; onDone: () => void }) {
  const locale = useLocale();
  const [account, setAccount] = useState("");
  const [chosen, setChosen] = useState<BankGuess | null>(null);
  const [choosing, setChoosing] = useState(false);
  const [amount, setAmount] = useState("");
  const action = useConsoleAction();
  const bank = chosen ?? (digitsOf(account).length >= 2 ? guessBank(wallet.currency, account) : undefined);

  const submit = () => {
    if (digitsOf(account).length < 4) {
      action.show({ kind: "error", key: "enterBankAccountNumber" });
      return;
    }
    const checked = checkAmount(amount, wallet.rate);
    if ("problem" in checked) {
      action.show({ kind: "error", key: checked.problem === "rateInvalid" ? "rateInvalid" : "enterAmount" });
      return;
    }
    const shownAmount = formatMoney(amountOf(amount), wallet.currency, locale);
    action.run(
      async () => {
        const answer = await cashOut(checked.micro, bank?.bank ?? null, account);
        setAccount("");
        setChosen(null);
        setAmount("");
        onDone();
        return {
          kind: "info",
          key: "cashedOut",
          params: { amount: shownAmount, dest: bank?.bank ?? t("yourBank"), rail: answer.rail || t("bankRail"), eta: answer.eta || "~T+1" },
        };
      },
      (error) => consoleFailure(error, true),
    );
  };

  return (
    <ConsolePanel title={t("cashOutTitle")} subtitle={t("cashOutHint")}>
      <input
        value={account}
        onChange={(event) => {
          setAccount(event.target.value);
          setChosen(null);
        }}
        inputMode="numeric"
        placeholder={t("bankAccountNumber")}
        aria-label={t("bankAccountNumber")}
        dir="ltr"
        className={`${consoleField} font-mono`}
      />
      {bank !== undefined ? (
        <div className="flex flex-wrap items-center gap-2 text-xs text-zinc-400">
          <span>{`${bank.bank} · ${t("routing")} ${bank.routing}`}</span>
          <button type="button" onClick={() => setChoosing((open) => !open)} className="underline hover:text-white">
            {t("notYourBank")}
          </button>
        </div>
      ) : null}
      {choosing ? (
        <ul className="flex flex-col gap-1">
          {banksOf(wallet.currency).map((entry) => (
            <li key={entry.routing}>
              <button
                type="button"
                onClick={() => {
                  setChosen(entry);
                  setChoosing(false);
                }}
                className="w-full rounded-lg border border-white/10 px-3 py-1.5 text-left text-xs hover:border-white/30"
              >
                {`${entry.bank} · ${entry.routing}`}
              </button>
            </li>
          ))}
        </ul>
      ) : null}
      <input value={amount} onChange={(event) => setAmount(event.target.value)} inputMode="decimal" placeholder={t("amountPlain")} aria-label={t("amountPlain")} className={consoleField} />
      <ConsoleButton label={t("cashOut")} running={action.running} onClick={submit} />
      <ConsoleNoteLine t={t} note={action.note} />
    </ConsolePanel>
  );
}
