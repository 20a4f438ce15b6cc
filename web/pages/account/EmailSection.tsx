// "Email": the address with "Change", or the field to add or replace it.
import { useState } from "react";
import { useTranslator } from "../../i18n";
import { useFlash } from "../shared";
import { updateEmail } from "./accountApi";
import { errorText } from "./accountMessages";
import { AccountSection } from "./AccountSection";
import { MessageLine } from "./MessageLine";
import { fieldClass, linkButtonClass, noteClass, primaryButtonClass, quietButtonClass, successClass } from "./accountStyles";

const noteMs = 4000;

export function EmailSection({ email, onChanged }: { email: string | null; onChanged: (email: string) => void }) {
  const t = useTranslator("account");
  const [isChanging, setChanging] = useState(false);
  const [typed, setTyped] = useState("");
  const [isSaving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [updated, showUpdated] = useFlash(noteMs);

  const close = () => {
    setChanging(false);
    setTyped("");
    setError(null);
  };

  const save = () => {
    const address = typed.trim();
    if (address === "") return;
    setSaving(true);
    setError(null);
    updateEmail(address)
      .then((saved) => {
        onChanged(saved ?? address);
        close();
        showUpdated(true);
      })
      .catch((failure: unknown) => setError(errorText(failure) || t("email.failed")))
      .finally(() => setSaving(false));
  };

  const showsForm = email === null || isChanging;
  return (
    <AccountSection title={t("sections.email")}>
      {showsForm ? (
        <form
          className="flex flex-col gap-3"
          onSubmit={(event) => {
            event.preventDefault();
            save();
          }}
        >
          {email === null ? <p className={noteClass}>{t("email.prompt")}</p> : null}
          <input
            type="email"
            autoComplete="email"
            aria-label={t("email.field")}
            placeholder={t("email.placeholder")}
            value={typed}
            onChange={(event) => setTyped(event.target.value)}
            className={fieldClass}
            dir="ltr"
          />
          <div className="flex gap-2">
            <button type="submit" disabled={typed.trim() === "" || isSaving} className={primaryButtonClass}>
              {isSaving ? t("email.saving") : email === null ? t("email.add") : t("email.update")}
            </button>
            {isChanging ? (
              <button type="button" onClick={close} className={quietButtonClass}>
                {t("cancel")}
              </button>
            ) : null}
          </div>
        </form>
      ) : (
        <div className="flex items-center justify-between gap-4">
          <span className="truncate text-sm text-white">{email}</span>
          <button type="button" onClick={() => setChanging(true)} className={linkButtonClass}>
            {t("email.change")}
          </button>
        </div>
      )}
      <MessageLine message={error} />
      {updated !== null ? <p className={successClass}>{t("email.updated")}</p> : null}
    </AccountSection>
  );
}
