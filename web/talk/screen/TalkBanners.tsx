// The notices near the top of the talk screen, just below the header: the push-to-talk badge, the
// offline banner and the error banner with its "Retry". They come after the microphone screen, so the
// banners show in front of it; the badge, which that screen covers, is not given while it shows.
import { useTranslator } from "../../i18n";
import type { TalkError } from "../shared/talkKinds";

export interface TalkBannersProps {
  /** Null while the microphone screen shows. */
  pushToTalk: { recording: boolean; queued: boolean } | null;
  isOffline: boolean;
  error: TalkError | null;
  canRetry: boolean;
  onRetry: () => void;
}

/** Notices that "Retry" (the last text asked, once more) has nothing to do with: what the person said, and
 * a reply that came and was cut short. */
const kNoticesWithoutRetry: ReadonlySet<TalkError["key"]> = new Set(["utteranceTooShort", "utteranceTooQuiet", "replyCut"]);

const pill = "pointer-events-auto flex items-center gap-2 rounded-full bg-black/60 px-4 py-1.5 text-xs";

export function TalkBanners({ pushToTalk, isOffline, error, canRetry, onRetry }: TalkBannersProps) {
  const t = useTranslator("talk");
  const errorText = error ? (error.key === "transcribeFailed" ? t(error.key, { status: error.status }) : t(error.key)) : "";
  return (
    <div className="pointer-events-none absolute inset-x-0 top-[calc(var(--header-height)+8px)] flex flex-col items-center gap-2 px-4">
      {pushToTalk?.recording ? (
        <div className={`${pill} text-white/80`} role="status">
          <span className="h-2 w-2 animate-pulse rounded-full bg-red-500" />
          {t("recording")}
        </div>
      ) : pushToTalk?.queued ? (
        <div className={`${pill} text-white/80`} role="status">
          <span className="h-2 w-2 rounded-full bg-amber-400" />
          {t("queued")}
        </div>
      ) : null}
      {isOffline ? (
        <div className={`${pill} text-white/80`} role="status">
          <span className="h-2 w-2 rounded-full bg-red-500" />
          {t("noInternet")}
        </div>
      ) : null}
      {error ? (
        <div className={`${pill} max-w-xl text-red-200`} role="alert">
          <span>{errorText}</span>
          {canRetry && !kNoticesWithoutRetry.has(error.key) ? (
            <button type="button" onClick={onRetry} className="rounded-full border border-white/20 px-3 py-0.5 text-white/80 hover:bg-white/10">
              {t("retry")}
            </button>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}
