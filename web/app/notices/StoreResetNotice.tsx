// The one notice about this device's store: its history was started afresh because the store was
// damaged, or the store is intact but cannot be read, saved to, or had now because another program
// holds it, its disk is full, or a change cut off waits in a folder that takes no writes; or no
// keyring can lock it. Shown at the top of every page, clear of the talk screen's tour below, until
// the person puts it away or the store opens sound again.
import { useTranslator } from "../../i18n";
import { useStoreNotice, type StoreNotice } from "../../memory";

const texts = {
  reset: { title: "title", body: "body" },
  unreadable: { title: "unreadableTitle", body: "unreadableBody" },
  readOnly: { title: "readOnlyTitle", body: "readOnlyBody" },
  busy: { title: "busyTitle", body: "busyBody" },
  diskFull: { title: "diskFullTitle", body: "diskFullBody" },
  journalLeft: { title: "journalLeftTitle", body: "journalLeftBody" },
  noKeyring: { title: "noKeyringTitle", body: "noKeyringBody" },
} as const satisfies Record<StoreNotice, { title: string; body: string }>;

export function StoreResetNotice() {
  const t = useTranslator("storeReset");
  const { notice, dismiss } = useStoreNotice();
  if (notice === null) return null;
  return (
    <div className="pointer-events-none fixed inset-x-0 top-20 z-50 flex justify-center px-4">
      <div
        role="status"
        data-testid="store-reset-notice"
        data-notice={notice}
        className="pointer-events-auto flex w-full max-w-md flex-col gap-3 rounded-2xl border border-white/10 bg-neutral-950 p-5 text-white shadow-lg"
      >
        <h2 className="text-sm font-medium">{t(texts[notice].title)}</h2>
        <p className="text-sm leading-relaxed text-white/60">{t(texts[notice].body)}</p>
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
