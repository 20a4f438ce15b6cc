// The microphone screen, shown instead of the talk screen's controls when the microphone cannot be had:
// the desktop app's refusal with the way to the system's settings, or the browser's with the way to its
// permission, and in both a typed session instead, so that a refusal never leaves the person stuck.
import { useTranslator } from "../../i18n";

export interface MicrophoneScreenProps {
  /** The native shell refused (or could not open) the microphone. */
  nativeDenied: boolean;
  onOpenSettings: () => void;
  onTryAgain: () => void;
  onTypeInstead: () => void;
}

const button = "rounded-full border border-white/20 px-5 py-2 text-sm text-white/80 hover:bg-white/10";

export function MicrophoneScreen({ nativeDenied, onOpenSettings, onTryAgain, onTypeInstead }: MicrophoneScreenProps) {
  const t = useTranslator("talk");
  return (
    <div
      role="alert"
      className="absolute inset-0 flex flex-col items-center justify-center gap-6 bg-black px-6 pt-(--header-height) text-center"
    >
      {nativeDenied ? (
        <p className="max-w-md text-base text-white/80">{t("micDeniedNativeShell")}</p>
      ) : (
        <p className="max-w-md text-base text-white/80">
          {t("micRequiredLine1")}
          <br />
          {t("micRequiredLine2")}
        </p>
      )}
      <div className="flex flex-wrap justify-center gap-3">
        {nativeDenied ? (
          <button type="button" className={button} onClick={onOpenSettings}>
            {t("openMicSettings")}
          </button>
        ) : null}
        <button type="button" className={button} onClick={onTryAgain}>
          {t("tryAgain")}
        </button>
        <button type="button" className={button} onClick={onTypeInstead}>
          {t("typeInsteadCta")}
        </button>
      </div>
    </div>
  );
}
