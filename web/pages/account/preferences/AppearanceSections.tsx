// "Appearance" and "Privacy": preferences kept on this device only.
import { useState } from "react";
import { useTranslator } from "../../../i18n";
import { keep, readKept } from "../../../storage";
import { AccountSection } from "../AccountSection";
import { noteClass } from "../accountStyles";
import { SwitchRow } from "../Switch";

export const themeKey = "quvo_theme";
export const reduceMotionKey = "quvo_reduce_motion";
export const analyticsKey = "quvo_analytics";
const reduceMotionClass = "reduce-motion";

export function AppearanceSection() {
  const t = useTranslator("account");
  const [isSystemTheme, setSystemTheme] = useState(() => readKept(themeKey) === "system");
  const [isReducedMotion, setReducedMotion] = useState(() => readKept(reduceMotionKey) === "true");
  return (
    <AccountSection title={t("sections.appearance")}>
      <SwitchRow
        label={t("appearance.systemTheme")}
        note={t("appearance.systemThemeNote")}
        isOn={isSystemTheme}
        onToggle={(on) => {
          setSystemTheme(on);
          keep(themeKey, on ? "system" : "dark");
        }}
      />
      <SwitchRow
        label={t("appearance.reduceMotion")}
        note={t("appearance.reduceMotionNote")}
        isOn={isReducedMotion}
        onToggle={(on) => {
          setReducedMotion(on);
          keep(reduceMotionKey, String(on));
          document.documentElement.classList.toggle(reduceMotionClass, on);
        }}
      />
    </AccountSection>
  );
}

export function PrivacySection() {
  const t = useTranslator("account");
  const [isSharing, setSharing] = useState(() => readKept(analyticsKey) !== "false");
  return (
    <AccountSection title={t("sections.privacy")}>
      <SwitchRow
        label={t("privacy.analytics")}
        note={t("privacy.analyticsNote")}
        isOn={isSharing}
        onToggle={(on) => {
          setSharing(on);
          keep(analyticsKey, String(on));
        }}
      />
      <p className={noteClass}>{t("privacy.private")}</p>
    </AccountSection>
  );
}
