// "Notifications": SMS, e-mail when an address is set, and push where the page can subscribe.
import { useTranslator } from "../../../i18n";
import { AccountSection } from "../AccountSection";
import { SwitchRow } from "../Switch";
import type { useNotificationPrefs } from "./useNotificationPrefs";
import { usePushSwitch } from "./usePushSwitch";

export function NotificationsSection({ prefs, hasEmail }: { prefs: ReturnType<typeof useNotificationPrefs>; hasEmail: boolean }) {
  const t = useTranslator("account");
  const push = usePushSwitch();
  return (
    <AccountSection title={t("sections.notifications")} aside={prefs.isSaved ? t("notifications.saved") : null}>
      <SwitchRow
        label={t("notifications.sms")}
        note={t("notifications.smsNote")}
        isOn={prefs.prefs.sms_enabled}
        isDisabled={prefs.isSaving}
        onToggle={(on) => prefs.toggle("sms_enabled", on)}
      />
      {hasEmail ? (
        <SwitchRow
          label={t("notifications.email")}
          note={t("notifications.emailNote")}
          isOn={prefs.prefs.email_enabled}
          isDisabled={prefs.isSaving}
          onToggle={(on) => prefs.toggle("email_enabled", on)}
        />
      ) : null}
      {push.isShown ? (
        <SwitchRow
          label={t("notifications.push")}
          note={push.isDenied ? t("notifications.pushDenied") : t("notifications.pushNote")}
          isOn={push.isOn}
          isDisabled={push.isBusy}
          onToggle={push.toggle}
        />
      ) : null}
    </AccountSection>
  );
}
