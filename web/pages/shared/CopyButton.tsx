// Copies a text and says so for a moment (two seconds unless told); a refused clipboard changes nothing.
import { copyText } from "./copyText";
import { useFlash } from "./useFlash";
import { reportDropped } from "../../logging";

const copiedMs = 2000;

export interface CopyButtonProps {
  text: string;
  label: string;
  copiedLabel: string;
  className: string;
  flashMs?: number;
}

export function CopyButton({ text, label, copiedLabel, className, flashMs = copiedMs }: CopyButtonProps) {
  const [copied, showCopied] = useFlash(flashMs);
  return (
    <button
      type="button"
      onClick={() => {
        copyText(text)
          .then((isCopied) => isCopied && showCopied(true))
          .catch(reportDropped("CopyButton: copyText"));
      }}
      className={className}
    >
      {copied !== null ? copiedLabel : label}
    </button>
  );
}
