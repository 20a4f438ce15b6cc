// Minting a government or payroll payout into a user's wallet, found by phone or pasted id.
import { useState } from "react";
import type { Translator } from "../../../i18n";
import { checkAmount, recipientByPhone } from "./consoleAmount";
import { consoleFailure } from "./consoleFailure";
import { ConsoleButton, consoleField, ConsoleNoteLine, ConsolePanel } from "./consolePieces";
import { disburse, currencySymbol, type LedgerWallet } from "../ledger";
import { useConsoleAction } from "./useConsoleAction";

export function ConsoleDisburse({ t, wallet, onDone }: { t: Translator; wallet: LedgerWallet; onDone: () => void }) {
  const [phone, setPhone] = useState("");
  const [amount, setAmount] = useState("");
  const [userId, setUserId] = useState("");
  const action = useConsoleAction();

  const submit = () => {
    action.run(
      async () => {
        let id = userId.trim();
        if (id === "" && phone.trim() !== "") {
          const recipient = await recipientByPhone(phone);
          if ("failure" in recipient) return { kind: "error", ...recipient.failure };
          id = recipient.userId;
        }
        const checked = checkAmount(amount, wallet.rate);
        if ("problem" in checked) return { kind: "error", key: checked.problem === "rateInvalid" ? "rateInvalid" : "enterRecipientAndAmount" };
        if (id === "") return { kind: "error", key: "enterRecipientAndAmount" };
        await disburse(id, checked.micro);
        setPhone("");
        setAmount("");
        setUserId("");
        onDone();
        return { kind: "info", key: "disbursed" };
      },
      (error) => consoleFailure(error, false),
    );
  };

  return (
    <ConsolePanel title={t("disburse")} subtitle={t("disburseHint")}>
      <input value={phone} onChange={(event) => setPhone(event.target.value)} placeholder={t("phonePlaceholder")} aria-label={t("phonePlaceholder")} dir="ltr" className={consoleField} />
      <input value={amount} onChange={(event) => setAmount(event.target.value)} inputMode="decimal" placeholder={currencySymbol(wallet.currency)} aria-label={t("amountPlain")} className={consoleField} />
      <input value={userId} onChange={(event) => setUserId(event.target.value)} placeholder={t("orUserId")} aria-label={t("orUserId")} className={`${consoleField} font-mono`} />
      <ConsoleButton label={t("disburseAction")} busyLabel={t("disbursing")} running={action.running} onClick={submit} />
      <ConsoleNoteLine t={t} note={action.note} />
    </ConsolePanel>
  );
}
