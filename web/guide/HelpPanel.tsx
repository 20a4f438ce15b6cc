// The help drawer along the right edge: what Quvo does, her keys, a replay of the tour and the way to
// support. A chunk of its own, loaded when the talk screen first opens it.
import { useRef } from "react";
import { Link } from "react-router";
import { useTranslator } from "../i18n";
import { ModalDialog } from "../dialog";
import { SheetCloseButton } from "./SheetCloseButton";

export interface HelpPanelProps {
  onClose: () => void;
  onReplayWalkthrough: () => void;
}

const kSections = ["hears", "remembers", "acts", "forms"] as const;
// The caps show the keys as printed on them, in every language.
const kKeys = [
  { cap: "Space", text: "pushToTalk" },
  { cap: "M", text: "muteMic" },
  { cap: "Esc", text: "interrupt" },
] as const;

export default function HelpPanel({ onClose, onReplayWalkthrough }: HelpPanelProps) {
  const t = useTranslator("help");
  const closeButton = useRef<HTMLButtonElement>(null);

  const replay = () => {
    onClose();
    onReplayWalkthrough();
  };

  return (
    <ModalDialog
      label={t("brand")}
      onClose={onClose}
      initialFocus={closeButton}
      testId="help-backdrop"
      layerClassName="z-50 flex justify-end bg-black/30 backdrop-blur-sm"
      className="flex h-full w-[320px] max-w-full flex-col border-l border-white/10 bg-neutral-950/85 text-white backdrop-blur-xl"
    >
      <div className="flex items-center justify-between px-6 pb-3" style={{ paddingTop: "calc(env(safe-area-inset-top, 0px) + 20px)" }}>
        <h2 className="text-[11px] font-medium uppercase tracking-[0.2em] text-white/50">
          {t("brand")}
        </h2>
        <SheetCloseButton ref={closeButton} label={t("close")} onClick={onClose} />
      </div>
      <div className="flex-1 overflow-y-auto px-6 pb-6">
        <p className="text-sm leading-relaxed text-white/80">{t("tagline")}</p>
        {kSections.map((section) => (
          <section key={section} className="mt-6">
            <h3 className="text-sm font-medium text-white">{t(`${section}.title`)}</h3>
            <p className="mt-1.5 text-[13px] leading-relaxed text-white/60">{t(`${section}.text`)}</p>
          </section>
        ))}
        <section className="mt-8">
          <h3 className="text-[11px] font-medium uppercase tracking-[0.2em] text-white/50">{t("shortcuts")}</h3>
          <ul className="mt-3 flex flex-col gap-2.5">
            {kKeys.map((key) => (
              <li key={key.cap} className="flex items-center gap-3 text-[13px] text-white/70">
                <kbd className="w-14 shrink-0 rounded-md border border-white/15 bg-white/5 px-2 py-0.5 text-center font-mono text-xs text-white/80">
                  {key.cap}
                </kbd>
                <span>{t(key.text)}</span>
              </li>
            ))}
          </ul>
        </section>
      </div>
      <div
        className="flex items-center justify-between border-t border-white/10 px-6 pt-4"
        style={{ paddingBottom: "calc(env(safe-area-inset-bottom, 0px) + 16px)" }}
      >
        <button
          type="button"
          onClick={replay}
          className="rounded-full border border-white/20 px-4 py-2 text-xs text-white/80 transition-colors hover:border-white/50 hover:text-white"
        >
          {t("replayTour")}
        </button>
        <Link to="/support" onClick={onClose} className="text-xs text-white/50 transition-colors hover:text-white">
          {t("support")}
        </Link>
      </div>
    </ModalDialog>
  );
}
