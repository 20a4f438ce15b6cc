// "Data Access": what the assistant may read when spoken to; the desktop's sources, or the phone's.
import { useTranslator } from "../../../i18n";
import type { DataAccessKind } from "../../../memory";
import { AccountSection } from "../AccountSection";
import { errorClass, noteClass } from "../accountStyles";
import { SwitchRow } from "../Switch";
import { useDataAccess } from "./useDataAccess";
import { useDeviceAccess } from "./useDeviceAccess";

const desktopSources: readonly (readonly [DataAccessKind, string])[] = [
  ["calendar", "calendar"],
  ["reminders", "reminders"],
  ["email", "mail"],
  ["clipboard", "clipboard"],
  ["screen", "screen"],
];

export function DataAccessSection({ isMobile }: { isMobile: boolean }) {
  const t = useTranslator("account");
  const sources = useDataAccess(true);
  const device = useDeviceAccess(isMobile);
  const clipboard = (
    <SwitchRow
      label={t("dataAccess.clipboard")}
      note={t("dataAccess.clipboardNote")}
      isOn={sources.access.clipboard}
      onToggle={(on) => sources.toggle("clipboard", on)}
    />
  );
  return (
    <AccountSection title={t("sections.dataAccess")}>
      <p className={noteClass}>{t("dataAccess.lead")}</p>
      {isMobile ? (
        <>
          <SwitchRow label={t("dataAccess.health")} note={t("dataAccess.healthNote")} isOn={device.health} onToggle={device.toggleHealth} />
          {device.healthError ? (
            <p role="alert" className={errorClass}>
              {"key" in device.healthError ? t(`dataAccess.${device.healthError.key}`) : device.healthError.text}
            </p>
          ) : null}
          <SwitchRow
            label={t("dataAccess.contacts")}
            note={t("dataAccess.contactsNote")}
            isOn={device.contacts}
            onToggle={device.toggleContacts}
          />
          {clipboard}
        </>
      ) : (
        desktopSources.map(([kind, text]) =>
          kind === "clipboard" ? (
            <div key={kind}>{clipboard}</div>
          ) : (
            <SwitchRow
              key={kind}
              label={t(`dataAccess.${text}`)}
              note={t(`dataAccess.${text}Note`)}
              isOn={sources.access[kind]}
              onToggle={(on) => sources.toggle(kind, on)}
            />
          ),
        )
      )}
    </AccountSection>
  );
}
