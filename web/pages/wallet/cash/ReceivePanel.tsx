// Receiving: the wallet's address as a QR code and in full, with a copy button and the network warning.
import type { Translator } from "../../../i18n";
import { CopyButton, QrCode, quietButtonClass } from "../../shared";

const copiedMs = 1500;

export function ReceivePanel({ t, address, chainLabel }: { t: Translator; address: string; chainLabel: string }) {
  return (
    <div className="flex flex-col items-center gap-3 text-center">
      <QrCode text={address} size={92} label={t("addressQr")} />
      <p className="select-all break-all font-mono text-xs text-zinc-300">{address}</p>
      <CopyButton text={address} label={t("copyAddress")} copiedLabel={t("copied")} flashMs={copiedMs} className={quietButtonClass} />
      <p className="max-w-sm text-xs text-zinc-500">{t("receiveWarning", { chain: chainLabel })}</p>
    </div>
  );
}
