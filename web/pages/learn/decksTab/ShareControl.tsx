// "Share": the deck's code in a box to copy by hand or to the clipboard.
import { useEffect, useState } from "react";
import { ModalDialog } from "../../../dialog";
import { useTranslator } from "../../../i18n";
import type { LearnDeck } from "../learnTypes";
import { encodeShareCode } from "../exchange";
import { field, quietButton } from "../styles";
import { reportDropped } from "../../../logging";

const kCopiedMs = 1500;

export function ShareControl({ deck }: { deck: LearnDeck }) {
  const t = useTranslator("learn");
  const [isOpen, setOpen] = useState(false);
  const [isCopied, setCopied] = useState(false);

  useEffect(() => {
    if (!isCopied) return;
    const timer = setTimeout(() => setCopied(false), kCopiedMs);
    return () => clearTimeout(timer);
  }, [isCopied]);

  // The button stays while the dialog is open, so closing it hands the focus back to it.
  const opener = (
    <button type="button" className={quietButton} onClick={() => setOpen(true)}>
      {t("share.share")}
    </button>
  );
  if (!isOpen) return opener;
  const code = encodeShareCode(deck);
  const copy = () => {
    // A clipboard that refuses leaves the code in the box, still selectable by hand.
    navigator.clipboard?.writeText(code).then(
      () => setCopied(true),
      reportDropped("ShareControl: writeText"),
    );
  };
  return (
    <>
      {opener}
      <ModalDialog
        label={t("share.heading")}
        onClose={() => setOpen(false)}
        className="flex w-80 max-w-full flex-col gap-3 rounded-2xl border border-white/15 bg-zinc-900 p-4 shadow-xl"
      >
        <h3 className="text-sm font-medium">{t("share.heading")}</h3>
        <textarea
          readOnly
          value={code}
          rows={4}
          aria-label={t("share.heading")}
          onFocus={(event) => event.currentTarget.select()}
          className={`${field} break-all font-mono text-xs`}
        />
        <div className="flex justify-end gap-2">
          <button type="button" className={quietButton} onClick={copy}>
            {isCopied ? t("share.copied") : t("share.copy")}
          </button>
          <button type="button" className={quietButton} onClick={() => setOpen(false)}>
            {t("share.close")}
          </button>
        </div>
      </ModalDialog>
    </>
  );
}
