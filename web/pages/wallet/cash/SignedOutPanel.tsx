// In place of the cash tab's content when its load was refused because the session ended: the wallet
// was reachable, the person is no longer signed in, and sign-in brings them back here.
import { Link } from "react-router";
import { useTranslator } from "../../../i18n";

export function SignedOutPanel() {
  const t = useTranslator("sessionEnded");
  return (
    <div role="alert" className="mx-auto flex w-full max-w-md flex-col items-center gap-3 rounded-2xl border border-white/10 bg-black px-6 py-8 text-center">
      <p className="text-sm leading-relaxed text-zinc-200">
        {t.rich("signedOut", {
          signIn: (chunk) => (
            <Link to="/signin?redirect=/wallet" className="underline underline-offset-2 hover:text-white">
              {chunk}
            </Link>
          ),
        })}
      </p>
    </div>
  );
}
