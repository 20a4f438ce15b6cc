// Sending from the ledger wallet to another user: by their QR code, their phone number or their id.
import { useState } from "react";
import type { Translator } from "../../../i18n";
import { QrScanner, quietButtonClass } from "../../shared";
import { checkAmount, recipientByPhone } from "./consoleAmount";
import { consoleFailure } from "./consoleFailure";
import { ConsoleButton, consoleField, ConsoleNoteLine, ConsolePanel } from "./consolePieces";
import { sendToUser, currencySymbol, type LedgerWallet } from "../ledger";
import { useConsoleAction } from "./useConsoleAction";
import { reportFailure } from "../../../logging";

const userCode = /^quvo:user:/i;

export function ConsoleSend({ t, wallet, onDone }: { t: Translator; wallet: LedgerWallet; onDone: () => void }) {
  const [scanning, setScanning] = useState(false);
  const [phone, setPhone] = useState("");
  const [userId, setUserId] = useState("");
  const [amount, setAmount] = useState("");
  const [found, setFound] = useState<{ kind: "ok" | "error"; text: string } | null>(null);
  const [lookingUp, setLookingUp] = useState(false);
  const action = useConsoleAction();

  const scanned = (text: string) => {
    setScanning(false);
    if (!userCode.test(text)) {
      setFound({ kind: "error", text: t("notQuvoQr") });
      return;
    }
    setUserId(text.replace(userCode, "").trim());
    setFound({ kind: "ok", text: `→ ${t("scanned")}` });
  };

  const lookUp = () => {
    setLookingUp(true);
    recipientByPhone(phone)
      .then((recipient) => {
        if ("failure" in recipient) {
          setFound({ kind: "error", text: t(recipient.failure.key, recipient.failure.params) });
          return;
        }
        setUserId(recipient.userId);
        setFound({ kind: "ok", text: `→ ${recipient.name || t("noName")}` });
      })
      .catch((error: unknown) => {
        reportFailure("ConsoleSend: lookUp", error);
        setFound({ kind: "error", text: t("lookupFailedNetwork") });
      })
      .finally(() => setLookingUp(false));
  };

  const send = () => {
    const checked = checkAmount(amount, wallet.rate);
    if ("problem" in checked || userId.trim() === "") {
      action.show({ kind: "error", key: "problem" in checked && checked.problem === "rateInvalid" ? "rateInvalid" : "enterRecipientAndAmount" });
      return;
    }
    action.run(
      async () => {
        await sendToUser(userId.trim(), checked.micro);
        setPhone("");
        setUserId("");
        setAmount("");
        setFound(null);
        onDone();
        return { kind: "info", key: "sentOk" };
      },
      (error) => consoleFailure(error, true),
    );
  };

  return (
    <ConsolePanel title={t("send")}>
      <button type="button" onClick={() => setScanning(true)} className={quietButtonClass}>
        {t("scanQr")}
      </button>
      <p className="text-xs uppercase tracking-wider text-zinc-500">{t("orManually")}</p>
      <div className="flex gap-2">
        <input value={phone} onChange={(event) => setPhone(event.target.value)} placeholder={t("phonePlaceholder")} aria-label={t("phonePlaceholder")} dir="ltr" className={consoleField} />
        <button type="button" onClick={lookUp} disabled={lookingUp || phone.trim() === ""} className={quietButtonClass}>
          {t("lookUp")}
        </button>
      </div>
      <input
        value={userId}
        onChange={(event) => {
          setUserId(event.target.value);
          setFound(null);
        }}
        placeholder={t("userIdPlaceholder")}
        aria-label={t("userIdPlaceholder")}
        className={`${consoleField} font-mono`}
      />
      {found !== null ? <p className={`text-sm ${found.kind === "ok" ? "text-emerald-300" : "text-red-300"}`}>{found.text}</p> : null}
      <input value={amount} onChange={(event) => setAmount(event.target.value)} inputMode="decimal" placeholder={t("amountIn", { symbol: currencySymbol(wallet.currency) })} aria-label={t("amountIn", { symbol: currencySymbol(wallet.currency) })} className={consoleField} />
      <ConsoleButton label={t("send")} busyLabel={t("sending")} running={action.running} onClick={send} />
      <ConsoleNoteLine t={t} note={action.note} />
      {scanning ? <QrScanner onResult={scanned} onCancel={() => setScanning(false)} /> : null}
    </ConsolePanel>
  );
}
