// The bank link at "/connect/plaid": without Plaid's public token it asks the server for a link
// token and offers Plaid's hosted Link page; with one (Plaid's return) it hands the token over.
import { Link, useSearchParams } from "react-router";
import { plaidHost, useAccessToken, useClientHydrated } from "../../api";
import { useTranslator } from "../../i18n";
import { returnsThroughAppLink } from "../../platform";
import { primaryButtonClass } from "../shared";
import { finishBankLink, startBankLink } from "./callbackApi";
import { bankLinkProvider } from "./callbackConfigs";
import { bankLinkReturnAddress, plaidLinkUrl } from "./plaidLink";
import { openProviderSite } from "./providerSite";
import { issueReturnState, takeReturnState, UnrequestedReturn } from "./returnState";
import { Connected, ReturnCard, ReturnError, Working } from "./ReturnCard";
import { useOneShot } from "./useOneShot";
import { useRedirectAfterSuccess } from "./useRedirectAfter";

export function BankLink() {
  const t = useTranslator("connectCallback");
  const [params] = useSearchParams();
  const token = useAccessToken();
  const hydrated = useClientHydrated();
  const publicToken = params.get("public_token") || null;
  const state = params.get("state");

  const finish = useOneShot(
    token !== null && publicToken !== null
      ? () =>
          takeReturnState(bankLinkProvider, state)
            ? finishBankLink(publicToken, token)
            : Promise.reject(new UnrequestedReturn(bankLinkProvider))
      : null,
  );
  const start = useOneShot(token !== null && publicToken === null ? () => startBankLink(token) : null);
  useRedirectAfterSuccess(finish?.ok === true, "/talk");

  const openLink = (linkToken: string) =>
    openProviderSite(
      plaidLinkUrl(
        plaidHost(),
        linkToken,
        bankLinkReturnAddress(window.location.href, returnsThroughAppLink()),
        issueReturnState(bankLinkProvider),
      ),
    );

  let content;
  if (hydrated && token === null) content = <ReturnError message={t("notSignedIn")} t={t} />;
  else if (publicToken !== null) {
    if (finish === null) content = <Working text={t("plaid.exchanging")} />;
    else if (finish.ok) content = <Connected text={t("plaid.connected")} t={t} />;
    else content = <ReturnError message={t(finish.error instanceof UnrequestedReturn ? "unrequested" : "plaid.finishFailed")} t={t} />;
  } else if (start === null) content = <Working text={t("plaid.preparing")} />;
  else if (!start.ok) content = <ReturnError message={t("plaid.startFailed")} t={t} />;
  else {
    const linkToken = start.value;
    content = (
      <>
        <p className="text-sm leading-relaxed text-zinc-300">{t("plaid.intro")}</p>
        <button type="button" className={primaryButtonClass} onClick={() => openLink(linkToken)}>
          {t("plaid.connectBank")}
        </button>
        <Link to="/connect" className="text-sm text-zinc-400 underline hover:text-white">
          {t("backToConnections")}
        </Link>
      </>
    );
  }
  return <ReturnCard>{content}</ReturnCard>;
}
