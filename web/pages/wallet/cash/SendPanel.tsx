// Sending USDC: a recipient (typed or scanned), an amount of digits and a point, and a PIN-confirmed send
// that is refused in words, before the PIN, when the address, the amount or the balance cannot take it.
import { useState } from "react";
import { useLocale, type Translator } from "../../../i18n";
import { primaryButtonClass, QrScanner } from "../../shared";
import { formatUsd, typedAmount } from "../amounts";
import { NoteLine, type Note } from "../NoteLine";
import { addressFromScan } from "../scannedText";
import { sendRefusal } from "./sendRefusal";
import { reportFailure } from "../../../logging";

const field = "w-full rounded-xl border border-white/15 bg-black px-3 py-2 text-sm text-white placeholder:text-zinc-600 focus:border-white/40 focus:outline-none";

/** `balance` is null until the first summary has loaded. */
export function SendPanel({ t, balance, send }: { t: Translator; balance: number | null; send: (to: string, amount: string) => Promise<"sent" | string> }) {
  const locale = useLocale();
  const [to, setTo] = useState("");
  const [amount, setAmount] = useState("");
  const [scanning, setScanning] = useState(false);
  const [running, setRunning] = useState(false);
  const [note, setNote] = useState<Note | null>(null);

  const confirm = () => {
    const refusal = sendRefusal(to, amount, balance);
    if (refusal !== null) {
      setNote({ kind: "error", text: t(refusal) });
      return;
    }
    setRunning(true);
    setNote(null);
    send(to, amount)
      .then((outcome) => {
        if (outcome === "sent") {
          setNote({ kind: "info", text: t("sent") });
          setTo("");
          setAmount("");
        } else {
          setNote({ kind: "error", text: outcome });
        }
      })
      .catch((error: unknown) => {
        reportFailure("SendPanel: send", error);
        setNote({ kind: "error", text: t("sendFailed") });
      })
      .finally(() => setRunning(false));
  };

  const scanned = (text: string) => {
    setScanning(false);
    const address = addressFromScan(text);
    if (address !== null) setTo(address);
  };

  return (
    <div className="flex flex-col gap-3">
      <h3 className="text-sm font-medium">{t("sendTitle")}</h3>
      <div className="flex gap-2">
        <input value={to} onChange={(event) => setTo(event.target.value)} placeholder={t("recipientPlaceholder")} aria-label={t("recipientPlaceholder")} className={`${field} font-mono`} />
        <button type="button" onClick={() => setScanning(true)} aria-label={t("scanQr")} title={t("scanQr")} className="rounded-xl border border-white/15 px-3 text-zinc-300 hover:border-white/40 hover:text-white">
          <svg aria-hidden="true" viewBox="0 0 24 24" className="h-5 w-5" fill="none" stroke="currentColor" strokeWidth="2">
            <path d="M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5M9 9h2v2H9zM13 13h2v2h-2z" />
          </svg>
        </button>
      </div>
      <div className="flex gap-2">
        <input value={amount} onChange={(event) => setAmount(typedAmount(event.target.value))} inputMode="decimal" placeholder="0.00" aria-label={t("amount")} className={field} />
        <button type="button" onClick={() => setAmount(String(balance ?? 0))} className="rounded-xl border border-white/15 px-3 text-xs uppercase tracking-wider hover:border-white/40">
          {t("max")}
        </button>
      </div>
      <p className="text-xs text-zinc-500">{t("available", { amt: formatUsd(balance ?? 0, locale) })}</p>
      <button type="button" onClick={confirm} disabled={running || to.trim() === "" || amount.trim() === ""} className={primaryButtonClass}>
        {running ? t("confirming") : t("confirmWithPin")}
      </button>
      <NoteLine note={note} />
      {scanning ? <QrScanner onResult={scanned} onCancel={() => setScanning(false)} /> : null}
    </div>
  );
}
