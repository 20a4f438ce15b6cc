// Copies a text and says so for two seconds; a refused clipboard changes nothing.
import { copyText } from "./copyText";
import { useFlash } from "./useFlash";
import { reportDropped } from "../../logging";

const copiedMs = 2000;

export function CopyButton({ text, label, copiedLabel, className }: { text: string; label: string; copiedLabel: string; className: string }) {
  const [copied, showCopied] = useFlash(copiedMs);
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
