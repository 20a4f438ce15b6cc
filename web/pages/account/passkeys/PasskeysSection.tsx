// "Passkeys": the registered passkeys with "Remove", and registering one on this device.
import { formatDate, useLocale, useTranslator } from "../../../i18n";
import { AccountSection } from "../AccountSection";
import { errorClass, linkButtonClass, noteClass, quietButtonClass, successClass } from "../accountStyles";
import type { usePasskeys } from "./usePasskeys";

export function PasskeysSection({ passkeys }: { passkeys: ReturnType<typeof usePasskeys> }) {
  const t = useTranslator("account");
  const locale = useLocale();
  const { error } = passkeys;
  return (
    <AccountSection title={t("sections.passkeys")}>
      <p className={noteClass}>{t("passkeys.lead")}</p>
      {passkeys.list.length === 0 ? (
        <p className="text-sm text-zinc-500">{t("passkeys.none")}</p>
      ) : (
        <ul className="flex flex-col divide-y divide-white/5">
          {passkeys.list.map((passkey) => (
            <li key={passkey.credential_id} className="flex items-center justify-between gap-4 py-2">
              <div className="flex flex-col">
                <span className="text-sm text-white">{passkey.name || t("passkeys.unnamed")}</span>
                <span className="text-xs text-zinc-500">{t("passkeys.added", { date: formatDate(passkey.created_at, "shortDate", locale) })}</span>
              </div>
              <button
                type="button"
                disabled={passkeys.removing === passkey.credential_id}
                onClick={() => passkeys.remove(passkey.credential_id)}
                className={linkButtonClass}
              >
                {passkeys.removing === passkey.credential_id ? t("removing") : t("remove")}
              </button>
            </li>
          ))}
        </ul>
      )}
      <div>
        <button type="button" disabled={passkeys.isRegistering} onClick={passkeys.register} className={quietButtonClass}>
          {passkeys.isRegistering ? t("passkeys.registering") : t("passkeys.register")}
        </button>
      </div>
      {error ? (
        <p role="alert" className={errorClass}>
          {"key" in error ? t(`passkeys.${error.key}`) : error.text}
        </p>
      ) : null}
      {passkeys.isRegistered ? <p className={successClass}>{t("passkeys.registered")}</p> : null}
    </AccountSection>
  );
}
