// The full-screen QR scanner: the live camera in a square frame; the first code read goes to the caller,
// and "Cancel" or Escape leaves it.
import { ModalDialog } from "../../../dialog";
import { useTranslator } from "../../../i18n";
import { quietButtonClass } from "../layout";
import { useCameraScan } from "./useCameraScan";

export function QrScanner({ onResult, onCancel }: { onResult: (text: string) => void; onCancel: () => void }) {
  const t = useTranslator("qrScanner");
  const { state, video } = useCameraScan(onResult);
  return (
    <ModalDialog
      label={t("title")}
      onClose={onCancel}
      closesOnOutside={false}
      layerClassName="z-50 bg-black/95"
      className="flex h-full w-full flex-col items-center justify-center gap-6 p-6 text-white"
    >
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
    </ModalDialog>
  );
}
