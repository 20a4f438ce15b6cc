// The notices near the top of the talk screen, just below the header: the push-to-talk badge, which the
// microphone screen covers, and the offline and error banners, which show in front of it.
import { useTranslator } from "../i18n";
import type { TalkError } from "./talkErrors";

const kPlace = "pointer-events-none absolute inset-x-0 top-[calc(var(--header-height)+8px)] flex flex-col items-center gap-2 px-4";
const kPill = "pointer-events-auto flex items-center gap-2 rounded-full bg-black/60 px-4 py-1.5 text-xs";

export function PushToTalkBadge({ recording, queued }: { recording: boolean; queued: boolean }) {
  const t = useTranslator("talk");
  if (!recording && !queued) return null;
  return (
    <div className={kPlace}>
      <div className={`${kPill} text-white/80`} role="status">
        <span className={`h-2 w-2 rounded-full ${recording ? "animate-pulse bg-red-500" : "bg-amber-400"}`} />
        {t(recording ? "recording" : "queued")}
      </div>
    </div>
  );
}

export interface TalkBannersProps {
  isOffline: boolean;
  error: TalkError | null;
  canRetry: boolean;
  onRetry: () => void;
}

export function TalkBanners({ isOffline, error, canRetry, onRetry }: TalkBannersProps) {
  const t = useTranslator("talk");
  if (!isOffline && !error) return null;
  const errorText = error ? (error.key === "transcribeFailed" ? t(error.key, { status: error.status }) : t(error.key)) : "";
  return (
    <div className={kPlace}>
      {isOffline ? (
        <div className={`${kPill} text-white/80`} role="status">
          <span className="h-2 w-2 rounded-full bg-red-500" />
          {t("noInternet")}
        </div>
      ) : null}
      {error ? (
        <div className={`${kPill} max-w-xl text-red-200`} role="alert">
          <span>{errorText}</span>
          {canRetry ? (
            <button type="button" onClick={onRetry} className="rounded-full border border-white/20 px-3 py-0.5 text-white/80 hover:bg-white/10">
              {t("retry")}
            </button>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}
