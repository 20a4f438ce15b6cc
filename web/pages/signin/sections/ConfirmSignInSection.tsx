// The question a sign-in link asks when this device is signed out and did not ask for it: nothing is
// kept unless the person says yes, and saying nothing signs no one in.
import type { Translator } from "../../../i18n";
import { primaryButtonClass, quietButtonClass } from "./formStyles";
import type { SignIn } from "../useSignIn";

export function ConfirmSignInSection({ form, t }: { form: SignIn; t: Translator }) {
  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm leading-relaxed text-zinc-300">{t("confirmSignIn.note")}</p>
      <button type="button" onClick={form.declineSignIn} className={primaryButtonClass} autoFocus>
        {t("confirmSignIn.decline")}
      </button>
      <button type="button" onClick={form.confirmSignIn} className={quietButtonClass}>
        {t("confirmSignIn.confirm")}
      </button>
    </div>
  );
}
