// The entry check of a connector's authorization return: the provider's error, or a missing sign-in.
import { useTranslator } from "../i18n";
import { tokenKeys } from "./tokens";
import { useClientHydrated } from "./useClientHydrated";
import { useStoredValue } from "./useStoredValue";

export interface OAuthGate {
  blocked: boolean;
  errorMessage: string;
  code: string | null;
  token: string | null;
}

/** The calling page words the provider's error from the query's "error" and "code"; null for none. */
export type DescribeProviderError = (error: string | null, code: string | null) => string | null;

export function useOAuthGate(params: URLSearchParams, describeError: DescribeProviderError): OAuthGate {
  const t = useTranslator("connectCallback");
  const hydrated = useClientHydrated();
  const token = useStoredValue(tokenKeys.access);
  const code = params.get("code");
  const providerError = describeError(params.get("error"), code);
  const signInError = hydrated && token === null && providerError === null ? t("notSignedIn") : null;
  const errorMessage = providerError ?? signInError;
  return { blocked: errorMessage !== null, errorMessage: errorMessage ?? "", code, token };
}
