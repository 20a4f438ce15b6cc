// "Your Quvo Profile": the referral link as a QR image, to scan or copy.
import { useTranslator } from "../../i18n";
import { CopyButton, useLoad } from "../shared";
import { TitledDialog } from "../../dialog";
import { primaryButtonClass, quietButtonClass } from "./profileStyles";
import { qrImageSource } from "./qrImage";

const imageSize = 240;

export function ShareDialog({ link, onClose }: { link: string; onClose: () => void }) {
  const t = useTranslator("profileQr");
  const { load: image } = useLoad(() => qrImageSource(link), [link], "ShareDialog: qrImageSource");

  return (
    <TitledDialog title={t("title")} onClose={onClose}>
      <div className="flex flex-col items-center gap-4">
        <div className="rounded-xl bg-black p-2" style={{ width: imageSize + 16, height: imageSize + 16 }}>
          {image.kind === "ready" ? <img src={image.value} width={imageSize} height={imageSize} alt={t("imageAlt")} /> : null}
        </div>
        <p className="break-all text-center text-xs text-zinc-400" dir="ltr">
          {link}
        </p>
        <div className="flex gap-2">
          <CopyButton text={link} label={t("copy")} copiedLabel={t("copied")} className={primaryButtonClass} />
          <button type="button" onClick={onClose} className={quietButtonClass}>
            {t("close")}
          </button>
        </div>
      </div>
    </TitledDialog>
  );
}
