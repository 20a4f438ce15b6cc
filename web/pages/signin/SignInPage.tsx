// The sign-in page, at "/signin" and at "/auth/callback" where a sign-in link lands.
import { useTranslator } from "../../i18n";
import { PageTabs } from "../shared";
import {
  ConfirmSignInSection,
  EmailSection,
  legalLinks,
  NameSection,
  PasskeySection,
  PhoneSection,
  SignInHeading,
  SwitchAccountSection,
} from "./sections";
import { shownAccount } from "./shownAccount";
import { showsMethodTabs, showsPasskey, type Method } from "./signInStage";
import { useSignIn } from "./useSignIn";

const methods: readonly Method[] = ["phone", "email"];

export default function SignInPage() {
  const t = useTranslator("signin");
  const form = useSignIn();
  const { stage } = form;
  const asked = form.signInConfirmation?.linkAccount ?? null;
  const linkAccount = asked === null ? t("confirmSignIn.unknownAccount") : shownAccount(asked);

  return (
    <main className="flex min-h-full items-center justify-center bg-black px-6 py-16 text-white">
      <div className="flex w-full max-w-sm flex-col gap-8">
        <SignInHeading stage={stage} phone={form.phone} account={linkAccount} t={t} />
        {showsMethodTabs(stage) ? (
          <PageTabs
            tabs={methods.map((method) => ({ id: method, label: t(`tabs.${method}`) }))}
            active={form.method}
            onChange={(id) => form.chooseMethod(id as Method)}
          />
        ) : null}
        {form.accountSwitch !== null ? (
          <SwitchAccountSection accounts={form.accountSwitch} form={form} t={t} />
        ) : form.signInConfirmation !== null ? (
          <ConfirmSignInSection form={form} t={t} />
        ) : stage === "name" ? (
          <NameSection form={form} t={t} />
        ) : form.method === "phone" ? (
          <PhoneSection form={form} t={t} />
        ) : (
          <EmailSection form={form} t={t} />
        )}
        {showsPasskey(stage, form.passkey.isAvailable) ? <PasskeySection passkey={form.passkey} t={t} /> : null}
        <p className="text-xs leading-relaxed text-zinc-500">{t.rich("foot", legalLinks)}</p>
      </div>
    </main>
  );
}
