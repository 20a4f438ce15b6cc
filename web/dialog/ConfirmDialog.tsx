// A question or a notice in the page, where the engine's own box would name the page's address:
// the text, "OK", and for a question "Cancel".
import { useTranslator } from "../i18n";
import { ModalDialog } from "./ModalDialog";

export interface ConfirmDialogProps {
  message: string;
  /** A question answers true or false; a notice has "OK" alone and answers nothing. */
  kind: "question" | "notice";
  onAnswer: (isConfirmed: boolean) => void;
}

const button = "rounded-full px-4 py-2 text-sm";

export function ConfirmDialog({ message, kind, onAnswer }: ConfirmDialogProps) {
  const t = useTranslator("dialog");
  return (
    <ModalDialog
      label={message}
      role="alertdialog"
      onClose={() => onAnswer(false)}
      className="flex w-full max-w-sm flex-col gap-5 rounded-2xl border border-white/10 bg-zinc-950 p-6 text-white shadow-2xl"
      layerClassName="z-[60] flex items-center justify-center bg-black/70 p-4"
    >
      <p className="whitespace-pre-line text-sm leading-relaxed text-zinc-200">{message}</p>
      <div className="flex justify-end gap-2">
        {kind === "question" ? (
          <button type="button" onClick={() => onAnswer(false)} className={`${button} text-zinc-300 hover:text-white`}>
            {t("cancel")}
          </button>
        ) : null}
        <button type="button" onClick={() => onAnswer(true)} className={`${button} bg-white font-medium text-black`}>
          {t("ok")}
        </button>
      </div>
    </ModalDialog>
  );
}
