// The name step after a link sign-in of an account without one: a first name, and a last name if given.
import type { Translator } from "../../../i18n";
import { SignInError } from "./SignInError";
import { SignInField, SubmitButton } from "./SignInField";
import { submitHandler } from "./submitHandler";
import type { SignIn } from "../useSignIn";

export function NameSection({ form, t }: { form: SignIn; t: Translator }) {
  return (
    <form className="flex flex-col gap-4" onSubmit={submitHandler(form.submitName)}>
      <SignInField
        label={t("fields.firstName")}
        placeholder={t("fields.firstNamePlaceholder")}
        autoComplete="given-name"
        autoFocus
        value={form.firstName}
        onType={form.typeFirstName}
      />
      <SignInField
        label={t("fields.lastName")}
        placeholder={t("fields.lastNamePlaceholder")}
        autoComplete="family-name"
        value={form.lastName}
        onType={form.typeLastName}
      />
      <SignInError message={form.error} t={t} />
      <SubmitButton isEnabled={form.canSaveName} label={form.isBusy ? t("actions.saving") : t("actions.continue")} />
    </form>
  );
}
