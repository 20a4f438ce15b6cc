// Requesting money: the user's code for a payer to scan, with the wallet's name, phone and id.
import { LeftToRight, type Translator } from "../../../i18n";
import { QrCode } from "../../shared";
import { ConsolePanel } from "./consolePieces";
import type { LedgerWallet } from "../ledger";

export function ConsoleRequest({ t, wallet }: { t: Translator; wallet: LedgerWallet }) {
  return (
    <ConsolePanel title={t("request")}>
      <div className="flex flex-col items-center gap-2 text-center">
        <QrCode text={`quvo:user:${wallet.userId}`} size={96} label={t("requestQr")} />
        <p className="text-base">{wallet.name || t("yourWallet")}</p>
        {wallet.phone ? <p className="text-xs text-zinc-400"><LeftToRight>{wallet.phone}</LeftToRight></p> : null}
        <p className="break-all font-mono text-xs text-zinc-500">{wallet.userId}</p>
        <p className="text-sm text-zinc-300">{t("scanToPay")}</p>
      </div>
    </ConsolePanel>
  );
}
