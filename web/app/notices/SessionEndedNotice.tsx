// The notice that the server ended the session (it refused to renew it): shown at the top of whatever
// page the person is on, with the way back to sign-in, until they sign in again or put it away.
import { Link } from "react-router";
import { useSessionRefused } from "../../api";
import { useTranslator } from "../../i18n";
import { signInPath } from "../appPaths";

export function SessionEndedNotice() {
  const t = useTranslator("sessionEnded");
  const { isRefused, dismiss } = useSessionRefused();
  if (!isRefused) return null;
  return (
    <div className="pointer-events-none fixed inset-x-0 top-20 z-50 flex justify-center px-4">
      <div
        role="alert"
        data-testid="session-ended-notice"
        className="pointer-events-auto flex w-full max-w-md items-center justify-between gap-4 rounded-2xl border border-white/10 bg-neutral-950 px-5 py-4 text-sm text-white shadow-lg"
      >
        <p>
          {t.rich("signedOut", {
            signIn: (chunk) => (
              <Link to={signInPath} className="underline underline-offset-2 hover:text-white/80">
                {chunk}
              </Link>
            ),
          })}
        </p>
        <button type="button" onClick={dismiss} className="shrink-0 text-xs text-white/60 hover:text-white">
          {t("dismiss")}
        </button>
      </div>
    </div>
  );
}
