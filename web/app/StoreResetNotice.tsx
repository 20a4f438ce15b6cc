// The one notice that this device's history was started afresh because its store was damaged: shown
// at the top of every page, clear of the talk screen's tour below, until the person puts it away, and
// never again for that reset.
import { useTranslator } from "../i18n";
import { useStoreReset } from "../memory";

export function StoreResetNotice() {
  const t = useTranslator("storeReset");
  const { isReset, dismiss } = useStoreReset();
  if (!isReset) return null;
  return (
    <div className="pointer-events-none fixed inset-x-0 top-20 z-50 flex justify-center px-4">
      <div
        role="status"
        data-testid="store-reset-notice"
        className="pointer-events-auto flex w-full max-w-md flex-col gap-3 rounded-2xl border border-white/10 bg-neutral-950 p-5 text-white shadow-lg"
      >
        <h2 className="text-sm font-medium">{t("title")}</h2>
        <p className="text-sm leading-relaxed text-white/60">{t("body")}</p>
        <button
          type="button"
          onClick={dismiss}
          className="self-end rounded-full border border-white/20 px-4 py-1.5 text-xs text-white hover:bg-white/10"
        >
          {t("dismiss")}
        </button>
      </div>
    </div>
  );
}
