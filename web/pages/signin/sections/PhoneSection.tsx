// The phone form: the country's prefix and the number (with consent where the region asks for it),
// then the code that was sent.
import { useId, useMemo } from "react";
import { useLocale, type Translator } from "../../../i18n";
import { DIAL_COUNTRIES, regionNamer } from "../phone";
import { fieldClass, labelClass, quietButtonClass } from "./formStyles";
import { legalLinks } from "./legalLinks";
import { SignInError } from "./SignInError";
import { SignInField, SubmitButton } from "./SignInField";
import { submitHandler } from "./submitHandler";
import type { SignIn } from "../useSignIn";

function NumberStep({ form, t }: { form: SignIn; t: Translator }) {
  const locale = useLocale();
  const nameOf = useMemo(() => regionNamer(locale), [locale]);
  const numberId = useId();
  return (
    <form className="flex flex-col gap-4" onSubmit={submitHandler(form.sendCode)}>
      <div className={labelClass}>
        <label htmlFor={numberId}>{t("fields.phone")}</label>
        {/* The prefix and the number are one phone number, read left to right in every language. */}
        <span className="flex gap-2" dir="ltr">
          <select
            aria-label={t("fields.country")}
            title={nameOf(form.country.code)}
            value={form.country.code}
            onChange={(event) => form.chooseCountry(event.target.value)}
            dir="ltr"
            className={`${fieldClass} w-32 shrink-0 normal-case`}
          >
            {DIAL_COUNTRIES.map((country) => (
              <option key={country.code} value={country.code} title={nameOf(country.code)}>
                {`${country.flag} ${country.dial}`}
              </option>
            ))}
          </select>
          <input
            id={numberId}
            type="tel"
            inputMode="tel"
            autoComplete="tel-national"
            placeholder={t("fields.phonePlaceholder")}
            value={form.number}
            onChange={(event) => form.typeNumber(event.target.value)}
            dir="ltr"
            className={`${fieldClass} min-w-0 flex-1 normal-case tracking-normal`}
          />
        </span>
      </div>
      {form.needsConsent ? (
        <label className="flex items-start gap-3 text-sm leading-relaxed text-zinc-400">
          <input
            type="checkbox"
            checked={form.hasConsented}
            onChange={(event) => form.setConsent(event.target.checked)}
            className="mt-1 rounded border-white/30 bg-black text-white focus:ring-0"
          />
          <span>{t.rich("consent", legalLinks)}</span>
        </label>
      ) : null}
      <SignInError message={form.error} t={t} />
      <SubmitButton isEnabled={form.canSendCode} label={form.isBusy ? t("actions.sending") : t("actions.continue")} />
    </form>
  );
}

function CodeStep({ form, t }: { form: SignIn; t: Translator }) {
  return (
    <form className="flex flex-col gap-4" onSubmit={submitHandler(form.verifyCode)}>
      <SignInField
        label={t("fields.code")}
        placeholder={t("fields.codePlaceholder")}
        inputMode="numeric"
        autoComplete="one-time-code"
        autoFocus
        dir="ltr"
        value={form.code}
        onType={form.typeCode}
        className="text-center text-2xl tracking-[0.5em]"
      />
      <SignInError message={form.error} t={t} />
      <SubmitButton isEnabled={form.canVerifyCode} label={form.isBusy ? t("actions.verifying") : t("actions.signIn")} />
      {form.canChangeNumber ? (
        <button type="button" onClick={form.changeNumber} className={quietButtonClass}>
          {t("actions.change")}
        </button>
      ) : null}
    </form>
  );
}

export function PhoneSection({ form, t }: { form: SignIn; t: Translator }) {
  return form.stage === "code" ? <CodeStep form={form} t={t} /> : <NumberStep form={form} t={t} />;
}
