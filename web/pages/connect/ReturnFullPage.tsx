// The return page of a provider that completes on a page of its own (Gmail, Drive): the product's
// logo, the work in progress, or the failure with the way back to the assistant.
import { Link } from "react-router";
import type { Translator } from "../../i18n";
import { primaryButtonClass } from "../shared";
import { Working } from "./ReturnCard";

export interface ReturnFullPageProps {
  t: Translator;
  loadingText: string;
  /** Null while the connection is still on its way (and after it succeeded, until the page leaves). */
  error: string | null;
}

export function ReturnFullPage({ t, loadingText, error }: ReturnFullPageProps) {
  return (
    // The top clears the fixed header that every page shows above its content.
    <main className="flex min-h-full flex-col items-center bg-black px-6 pt-12 pb-10 text-white">
      <Link to="/" className="mb-auto">
        <img src="/quvo-logo.svg" alt={t("logoAlt")} className="h-10" draggable={false} />
      </Link>
      <div className="mb-auto flex w-full max-w-md flex-col items-center gap-4 text-center">
        {error === null ? (
          <Working text={loadingText} />
        ) : (
          <>
            <h1 className="text-2xl font-light">{t("connectionFailed")}</h1>
            <p className="text-sm text-zinc-400">{t("somethingWrong")}</p>
            <p role="alert" className="text-sm text-red-300">
              {error}
            </p>
            <Link to="/talk" className={primaryButtonClass}>
              {t("backToQuvo")}
            </Link>
          </>
        )}
      </div>
    </main>
  );
}
