// A provider's authorization return at "/connect/:provider": the provider's error or the missing
// sign-in shown as they are, else the one-time code handed to the server once, then on to the
// configured page.
import { useCallback } from "react";
import { useSearchParams } from "react-router";
import { useOAuthGate } from "../../api";
import { useTranslator, type Translator } from "../../i18n";
import { serverErrorText } from "../shared";
import { exchangeCode, type ExchangeOutcome } from "./callbackApi";
import type { OAuthCallbackConfig } from "./callbackConfigs";
import { providerErrorMessage } from "./callbackMessage";
import { Connected, ReturnCard, ReturnError, Working } from "./ReturnCard";
import { ReturnFullPage } from "./ReturnFullPage";
import { takeReturnState, UnrequestedReturn } from "./returnState";
import { useOneShot, type Settled } from "./useOneShot";
import { useRedirectAfterSuccess } from "./useRedirectAfter";

export interface AuthorizationCallbackProps {
  provider: string;
  config: OAuthCallbackConfig;
}

export function AuthorizationCallback({ provider, config }: AuthorizationCallbackProps) {
  const t = useTranslator("connectCallback");
  const [params] = useSearchParams();
  const describe = useCallback(
    (error: string | null, code: string | null) => providerErrorMessage(provider, config, t, error, code),
    [provider, config, t],
  );
  const gate = useOAuthGate(params, describe);
  const { code, token } = gate;
  const state = params.get("state");
  const exchange = useOneShot(
    !gate.blocked && code !== null && token !== null
      ? () =>
          takeReturnState(provider, state) ? exchangeCode(provider, code, token) : Promise.reject(new UnrequestedReturn(provider))
      : null,
  );
  const isDone = exchange?.ok === true && exchange.value.taken;
  useRedirectAfterSuccess(isDone, config.redirect);

  const error = gate.blocked ? gate.errorMessage : exchangeError(exchange, t, provider);
  const loadingText = t(`${provider}.loading`);
  if (config.layout === "page") return <ReturnFullPage t={t} loadingText={loadingText} error={error} />;
  return (
    <ReturnCard>
      {error !== null ? (
        <ReturnError message={error} t={t} />
      ) : isDone ? (
        <Connected text={t(`${provider}.success`)} t={t} />
      ) : (
        <Working text={loadingText} />
      )}
    </ReturnCard>
  );
}

function exchangeError(
  exchange: Settled<ExchangeOutcome> | null,
  t: Translator,
  provider: string,
): string | null {
  if (exchange === null) return null;
  // The engine's words for a lost connection or the time limit ("Fetch is aborted") mean nothing to a
  // person: those read as the provider's failure text.
  if (!exchange.ok) {
    if (exchange.error instanceof UnrequestedReturn) return t("unrequested");
    return serverErrorText(exchange.error) ?? t(`${provider}.failure`);
  }
  const outcome = exchange.value;
  return outcome.taken ? null : (outcome.error ?? t("requestFailed", { status: outcome.status }));
}
