// "Sync": what travels between the person's devices, how much there is, and "Sync Now".
import { formatDate, useLocale, useTranslator } from "../../../i18n";
import { AccountSection } from "../AccountSection";
import { noteClass, quietButtonClass } from "../accountStyles";
import { SwitchRow } from "../Switch";
import { useSyncSection } from "./useSyncSection";

export function SyncSection() {
  const t = useTranslator("account");
  const locale = useLocale();
  const sync = useSyncSection();
  const label = sync.isSyncing
    ? t("sync.syncing")
    : sync.result === "synced"
      ? t("sync.synced")
      : sync.result === "failed"
        ? t("sync.failed")
        : t("sync.now");
  return (
    <AccountSection title={t("sections.sync")}>
      <p className={noteClass}>{t("sync.lead")}</p>
      {sync.lastSync ? <p className="text-xs text-zinc-500">{t("sync.lastSynced", { date: formatDate(sync.lastSync, "shortDateTime", locale) })}</p> : null}
      <p className="flex flex-wrap gap-x-4 text-xs text-zinc-500">
        <span>{t("sync.entities", { count: sync.counts.entities })}</span>
        <span>{t("sync.connections", { count: sync.counts.connections })}</span>
        <span>{t("sync.conversations", { count: sync.counts.conversations })}</span>
      </p>
      <SwitchRow
        label={t("sync.memory")}
        note={t("sync.memoryNote")}
        isOn={sync.kinds.memory}
        onToggle={(on) => sync.choose("memory", on)}
      />
      <SwitchRow
        label={t("sync.history")}
        note={t("sync.historyNote")}
        isOn={sync.kinds.conversations}
        onToggle={(on) => sync.choose("conversations", on)}
      />
      <div>
        <button type="button" disabled={!sync.canSync} onClick={sync.sync} className={quietButtonClass}>
          {label}
        </button>
      </div>
    </AccountSection>
  );
}
