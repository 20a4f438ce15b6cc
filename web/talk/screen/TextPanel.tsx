// The text panel at the bottom left: what the user said or asked last, faint on one line, and the
// reply below it with a copy button that shows on hover.
import { useTranslator } from "../../i18n";
import { useCopyFlag } from "../document";

export const kReplyCopiedMs = 1_500;

export interface TextPanelProps {
  said: string;
  reply: string;
}

export function TextPanel({ said, reply }: TextPanelProps) {
  const t = useTranslator("talk");
  const { isCopied, copy } = useCopyFlag(kReplyCopiedMs);
  return (
    <section className="group pointer-events-auto absolute bottom-44 left-6 w-[22rem] max-w-[calc(100vw-3rem)] text-left">
      {said !== "" ? <p className="truncate text-xs text-white/40">{said}</p> : null}
      {reply !== "" ? (
        <div className="relative mt-1 max-h-[40vh] overflow-y-auto pr-14 text-sm leading-relaxed text-white/80">
          <p className="whitespace-pre-wrap" data-testid="talk-reply">
            {reply}
          </p>
          <button
            type="button"
            onClick={() => copy(reply)}
            className={`absolute right-0 top-0 rounded-full border border-white/15 px-2 py-0.5 text-xs text-white/70 transition-opacity hover:bg-white/10 focus:opacity-100 group-hover:opacity-100 ${isCopied ? "opacity-100" : "opacity-0"}`}
          >
            {isCopied ? t("copied") : t("copy")}
          </button>
        </div>
      ) : null}
    </section>
  );
}
