// "Phone number": the masked number, and the two steps of changing it.
import { LeftToRight, useTranslator } from "../../../i18n";
import { AccountSection } from "../AccountSection";
import { fieldClass, linkButtonClass, noteClass, primaryButtonClass, quietButtonClass, successClass } from "../accountStyles";
import { MessageLine } from "../MessageLine";
import { maskPhone } from "./phoneMask";
import type { PhoneChange } from "./usePhoneChange";

function FormActions({ label, isEnabled, onCancel }: { label: string; isEnabled: boolean; onCancel: () => void }) {
  const t = useTranslator("account");
  return (
    <div className="flex gap-2">
      <button type="submit" disabled={!isEnabled} className={primaryButtonClass}>
        {label}
      </button>
      <button type="button" onClick={onCancel} className={quietButtonClass}>
        {t("cancel")}
      </button>
    </div>
  );
}

export function PhoneSection({ change }: { change: PhoneChange }) {
  const t = useTranslator("account");
  return (
    <AccountSection title={t("sections.phone")}>
      {change.step === "shown" ? (
        <div className="flex items-center justify-between gap-4">
          <span className="text-sm text-white" dir="ltr">
            {maskPhone(change.phone) ?? t("phone.notSet")}
          </span>
          <button type="button" onClick={change.begin} className={linkButtonClass}>
            {t("phone.change")}
          </button>
        </div>
      ) : change.step === "number" ? (
        <form
          className="flex flex-col gap-3"
          onSubmit={(event) => {
            event.preventDefault();
            change.sendCode();
          }}
        >
          <p className={noteClass}>{t("phone.prompt")}</p>
          <input
            type="tel"
            aria-label={t("phone.numberField")}
            autoComplete="tel"
            placeholder={t("phone.placeholder")}
            value={change.newPhone}
            onChange={(event) => change.typePhone(event.target.value)}
            className={fieldClass}
            dir="ltr"
          />
          <FormActions
            label={change.isBusy ? t("phone.sending") : t("phone.sendCode")}
            isEnabled={change.canSend}
            onCancel={change.cancel}
          />
        </form>
      ) : (
        <form
          className="flex flex-col gap-3"
          onSubmit={(event) => {
            event.preventDefault();
            change.confirm();
          }}
        >
          <div className="flex items-center justify-between gap-4">
            <p className={noteClass}>{t.rich("phone.codeSent", { phone: <LeftToRight>{change.newPhone}</LeftToRight> })}</p>
            <button type="button" onClick={change.backToNumber} className={linkButtonClass}>
              {t("phone.change")}
            </button>
          </div>
          <input
            inputMode="numeric"
            autoComplete="one-time-code"
            aria-label={t("phone.codeField")}
            placeholder={t("phone.codePlaceholder")}
            value={change.code}
            onChange={(event) => change.typeCode(event.target.value)}
            className={`${fieldClass} tracking-[0.3em]`}
            dir="ltr"
          />
          <FormActions
            label={change.isBusy ? t("phone.verifying") : t("phone.confirm")}
            isEnabled={change.canConfirm}
            onCancel={change.cancel}
          />
        </form>
      )}
      <MessageLine message={change.error} />
      {change.isUpdated ? <p className={successClass}>{t("phone.updated")}</p> : null}
    </AccountSection>
  );
}
