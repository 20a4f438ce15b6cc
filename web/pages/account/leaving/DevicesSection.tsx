// "Devices": every registered device; others can be removed, this one wiped and signed out.
import { useState } from "react";
import { formatDate, useLocale, useTranslator } from "../../../i18n";
import { removeDevice, type RegisteredDevice } from "../accountApi";
import { AccountSection } from "../AccountSection";
import { linkButtonClass } from "../accountStyles";
import { wipeAndSignOut } from "./signOutDevice";
import { reportDropped } from "../../../logging";

export function DevicesSection({ initial, ownFingerprint }: { initial: RegisteredDevice[]; ownFingerprint: string | null }) {
  const t = useTranslator("account");
  const locale = useLocale();
  const [devices, setDevices] = useState(initial);
  const [removing, setRemoving] = useState<string | null>(null);

  // The row goes once the server has removed the device; a refused removal leaves it listed.
  const remove = (fingerprint: string) => {
    setRemoving(fingerprint);
    removeDevice(fingerprint)
      .then(() => setDevices((current) => current.filter((device) => device.fingerprint !== fingerprint)))
      .catch(reportDropped("DevicesSection: removeDevice"))
      .finally(() => setRemoving(null));
  };

  return (
    <AccountSection title={t("sections.devices")}>
      {devices.length === 0 ? (
        <p className="text-sm text-zinc-500">{t("devices.none")}</p>
      ) : (
        <ul className="flex flex-col divide-y divide-white/5">
          {devices.map((device) => {
            const isThisDevice = ownFingerprint !== null && device.fingerprint === ownFingerprint;
            return (
              <li key={device.fingerprint} className="flex items-center justify-between gap-4 py-2">
                <div className="flex min-w-0 flex-col">
                  <span className="truncate text-sm text-white">
                    {device.name || t("devices.unknown")}
                    {isThisDevice ? <span className="ms-1.5 text-zinc-500">{t("devices.thisDevice")}</span> : null}
                  </span>
                  {device.last_seen ? (
                    <span className="text-xs text-zinc-500">{t("devices.lastSeen", { date: formatDate(device.last_seen, "shortDate", locale) })}</span>
                  ) : null}
                </div>
                {isThisDevice ? (
                  <button
                    type="button"
                    onClick={() => {
                      wipeAndSignOut(device.fingerprint).catch(reportDropped("DevicesSection: wipeAndSignOut"));
                    }}
                    className="shrink-0 text-sm text-red-400 hover:text-red-300"
                  >
                    {t("devices.wipe")}
                  </button>
                ) : (
                  <button
                    type="button"
                    disabled={removing === device.fingerprint}
                    onClick={() => remove(device.fingerprint)}
                    className={`shrink-0 ${linkButtonClass}`}
                  >
                    {removing === device.fingerprint ? t("removing") : t("remove")}
                  </button>
                )}
              </li>
            );
          })}
        </ul>
      )}
    </AccountSection>
  );
}
