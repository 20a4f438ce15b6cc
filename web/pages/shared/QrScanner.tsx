// The full-screen QR scanner: the live camera in a square frame; the first code read goes to the caller.
import { useTranslator } from "../../i18n";
import { quietButtonClass } from "./buttonStyles";
import { useCameraScan } from "./useCameraScan";

export function QrScanner({ onResult, onCancel }: { onResult: (text: string) => void; onCancel: () => void }) {
  const t = useTranslator("qrScanner");
  const { state, video } = useCameraScan(onResult);
  return (
    <div role="dialog" aria-modal="true" aria-label={t("title")} className="fixed inset-0 z-50 flex flex-col items-center justify-center gap-6 bg-black/95 p-6 text-white">
      {state === "failed" ? (
        <p role="alert" className="max-w-sm text-center text-sm text-red-300">
          {t("cameraFailed")}
        </p>
      ) : (
        <>
          <div className="relative aspect-square w-full max-w-sm overflow-hidden rounded-3xl border-2 border-white/40 bg-zinc-900">
            <video ref={video} muted playsInline className="h-full w-full object-cover" />
          </div>
          <p className="text-sm text-zinc-300">{t("pointAt")}</p>
        </>
      )}
      <button type="button" onClick={onCancel} className={quietButtonClass}>
        {t("cancel")}
      </button>
    </div>
  );
}
