// "Language": the UI language; a choice is stored, applied to the document and the page reloaded.
import { applyDocumentLocale, useLocale, useTranslator } from "../../../i18n";
import { keep } from "../../../storage";
import { reloadPage } from "../../shared";
import { AccountSection } from "../AccountSection";
import { fieldClass, noteClass } from "../accountStyles";
import { languageChoices } from "./languages";

export const localeKey = "quvo_locale";

export function LanguageSection() {
  const t = useTranslator("account");
  const locale = useLocale();
  const choose = (code: string) => {
    keep(localeKey, code);
    applyDocumentLocale(code);
    reloadPage();
  };
  return (
    <AccountSection title={t("sections.language")}>
      <p className={noteClass}>{t("language.note")}</p>
      <select
        aria-label={t("language.label")}
        value={locale}
        onChange={(event) => choose(event.target.value)}
        className={`${fieldClass} max-w-xs`}
      >
        {languageChoices.map(([code, name]) => (
          <option key={code} value={code} lang={code}>
            {name}
          </option>
        ))}
      </select>
    </AccountSection>
  );
}
