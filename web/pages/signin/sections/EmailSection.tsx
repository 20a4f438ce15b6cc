// The e-mail form: the address a sign-in link goes to, then the note that it went.
import type { Translator } from "../../../i18n";
import { quietButtonClass } from "./formStyles";
import { SignInError } from "./SignInError";
import { SignInField, SubmitButton } from "./SignInField";
import { submitHandler } from "./submitHandler";
import type { SignIn } from "../useSignIn";

function LinkSent({ form, t }: { form: SignIn; t: Translator }) {
  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm leading-relaxed text-zinc-300">
        {t.rich("linkSent.line", {
          emailAddress: <strong className="font-medium text-white">{form.email.trim()}</strong>,
        })}
      </p>
      <p className="text-sm leading-relaxed text-zinc-500">{t("linkSent.note")}</p>
      <button type="button" onClick={form.askForAnotherEmail} className={quietButtonClass}>
        {t("actions.otherEmail")}
      </button>
    </div>
  );
}

export function EmailSection({ form, t }: { form: SignIn; t: Translator }) {
  if (form.stage === "linkSent") return <LinkSent form={form} t={t} />;
  return (
    <form className="flex flex-col gap-4" onSubmit={submitHandler(form.sendLink)}>
      <SignInField
        label={t("fields.email")}
        placeholder={t("fields.emailPlaceholder")}
        type="email"
        inputMode="email"
        autoComplete="email"
        value={form.email}
        onType={form.typeEmail}
      />
      <SignInError message={form.error} t={t} />
      <SubmitButton isEnabled={form.canSendLink} label={form.isBusy ? t("actions.sending") : t("actions.sendLink")} />
    </form>
  );
}
