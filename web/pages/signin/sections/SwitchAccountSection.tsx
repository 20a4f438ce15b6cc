// The question a sign-in link for another account asks before anything changes: which account the
// link is for, which one is signed in here, and the person's choice between them.
import type { Translator } from "../../../i18n";
import { primaryButtonClass, quietButtonClass } from "./formStyles";
import { shownAccount } from "../shownAccount";
import type { AccountSwitch } from "../signInState";
import type { SignIn } from "../useSignIn";

export function SwitchAccountSection({ accounts, form, t }: { accounts: AccountSwitch; form: SignIn; t: Translator }) {
  const emphasised = (account: string) => <strong className="font-medium text-white">{shownAccount(account)}</strong>;
  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm leading-relaxed text-zinc-300">
        {t.rich("switchAccount.link", {
          linkAccount: accounts.linkAccount === null ? t("switchAccount.unknownAccount") : emphasised(accounts.linkAccount),
        })}
      </p>
      {accounts.currentAccount !== null ? (
        <p className="text-sm leading-relaxed text-zinc-300">
          {t.rich("switchAccount.current", { currentAccount: emphasised(accounts.currentAccount) })}
        </p>
      ) : null}
      <p className="text-sm leading-relaxed text-zinc-500">{t("switchAccount.note")}</p>
      <button type="button" onClick={form.keepAccount} className={primaryButtonClass} autoFocus>
        {t("switchAccount.keep")}
      </button>
      <button type="button" onClick={form.switchAccount} className={quietButtonClass}>
        {t("switchAccount.confirm")}
      </button>
    </div>
  );
}
