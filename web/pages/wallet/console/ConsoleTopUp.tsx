// Demo top-ups by card or bank account. The card's number, expiry and CVC and the account number stay
// in this form: only the amount and the kind of source are sent.
import { useState } from "react";
import { useLocale, type Translator } from "../../../i18n";
import { checkAmount } from "./consoleAmount";
import { consoleFailure } from "./consoleFailure";
import { ConsoleButton, consoleField, ConsoleNoteLine, ConsolePanel } from "./consolePieces";
import { digitsOf, guessBank } from "./bankGuess";
import { cardBrand, cardNumberShown } from "./cardBrand";
import { topUp, amountOf, formatMoney, type LedgerWallet } from "../ledger";
import { useConsoleAction } from "./useConsoleAction";

type Source = "card" | "bank";

export function ConsoleTopUp({ t, wallet, onDone }: { t: Translator; wallet: LedgerWallet; onDone: () => void }) {
  const locale = useLocale();
  const [source, setSource] = useState<Source>("card");
  const [card, setCard] = useState("");
  const [expiry, setExpiry] = useState("");
  const [cvc, setCvc] = useState("");
  const [account, setAccount] = useState("");
  const [amount, setAmount] = useState("");
  const action = useConsoleAction();
  const brand = cardBrand(card);
  const bank = digitsOf(account).length >= 2 ? guessBank(wallet.currency, account) : undefined;

  const add = () => {
    const checked = checkAmount(amount, wallet.rate);
    if ("problem" in checked) {
      action.show({ kind: "error", key: checked.problem === "rateInvalid" ? "rateInvalid" : "enterAmount" });
      return;
    }
    const detailsMissing = source === "card" ? digitsOf(card).length < 12 : digitsOf(account).length < 4;
    if (detailsMissing) {
      action.show({ kind: "error", key: source === "card" ? "enterCardNumber" : "enterAccountNumber" });
      return;
    }
    const shownAmount = formatMoney(amountOf(amount), wallet.currency, locale);
    const shownSource = source === "card" ? (brand ?? t("card")) : (guessBank(wallet.currency, account)?.bank ?? t("bankAccount"));
    action.run(
      async () => {
        await topUp(checked.micro, source);
        setCard("");
        setExpiry("");
        setCvc("");
        setAccount("");
        setAmount("");
        onDone();
        return { kind: "info", key: "added", params: { amount: shownAmount, source: shownSource } };
      },
      (error) => consoleFailure(error, false),
    );
  };

  const choice = (id: Source) =>
    `flex-1 rounded-xl border px-3 py-2 text-sm ${source === id ? "border-white/40 bg-white/5" : "border-white/10 text-zinc-400 hover:border-white/30"}`;
  return (
    <ConsolePanel title={t("addMoney")}>
      <div className="flex gap-2">
        <button type="button" onClick={() => setSource("card")} aria-pressed={source === "card"} className={choice("card")}>
          {t("card")}
        </button>
        <button type="button" onClick={() => setSource("bank")} aria-pressed={source === "bank"} className={choice("bank")}>
          {t("bankAccount")}
        </button>
      </div>
      {source === "card" ? (
        <>
          <div className="relative">
            <input value={card} onChange={(event) => setCard(cardNumberShown(event.target.value))} inputMode="numeric" autoComplete="off" placeholder={t("cardNumber")} aria-label={t("cardNumber")} dir="ltr" className={`${consoleField} pr-28 font-mono`} />
            {brand !== null ? <span className="absolute top-1/2 right-3 -translate-y-1/2 text-xs text-zinc-400">{brand}</span> : null}
          </div>
          <div className="flex gap-2">
            <input value={expiry} onChange={(event) => setExpiry(event.target.value)} autoComplete="off" placeholder={t("expiry")} aria-label={t("expiry")} className={consoleField} />
            <input value={cvc} onChange={(event) => setCvc(digitsOf(event.target.value).slice(0, 4))} inputMode="numeric" autoComplete="off" placeholder={t("cvc")} aria-label={t("cvc")} className={consoleField} />
          </div>
        </>
      ) : (
        <>
          <input value={account} onChange={(event) => setAccount(event.target.value)} inputMode="numeric" placeholder={t("bankAccountNumber")} aria-label={t("bankAccountNumber")} dir="ltr" className={`${consoleField} font-mono`} />
          {bank !== undefined ? <p className="text-xs text-zinc-400">{`→ ${bank.bank} · ${t("routing")} ${bank.routing}`}</p> : null}
        </>
      )}
      <input value={amount} onChange={(event) => setAmount(event.target.value)} inputMode="decimal" placeholder={t("amountPlain")} aria-label={t("amountPlain")} className={consoleField} />
      <ConsoleButton label={t("add")} running={action.running} onClick={add} />
      <ConsoleNoteLine t={t} note={action.note} />
    </ConsolePanel>
  );
}
