// The passkey way in, set apart from the forms by a rule with "or".
import type { Translator } from "../../../i18n";
import { SignInError } from "./SignInError";
import type { PasskeySignIn } from "../passkey";

export function PasskeySection({ passkey, t }: { passkey: PasskeySignIn; t: Translator }) {
  return (
    <section className="flex flex-col gap-4">
      <div className="flex items-center gap-3 text-xs uppercase tracking-wider text-zinc-600">
        <span className="h-px flex-1 bg-white/10" />
        {t("or")}
        <span className="h-px flex-1 bg-white/10" />
      </div>
      <button
        type="button"
        onClick={passkey.signIn}
        disabled={passkey.isBusy}
        className="w-full rounded-full border border-white/20 px-5 py-3 text-sm font-medium text-white transition-colors hover:border-white/40 disabled:cursor-not-allowed disabled:opacity-40"
      >
        {passkey.isBusy ? t("actions.verifying") : t("actions.passkey")}
      </button>
      <SignInError message={passkey.error} t={t} />
    </section>
  );
}
