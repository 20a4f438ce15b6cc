// The message an authorization return shows for the provider's own error or a missing code, or
// null when the return carries a code to hand to the server.
import type { Translator } from "../../i18n";
import type { OAuthCallbackConfig } from "./callbackConfigs";

export function providerErrorMessage(
  provider: string,
  config: OAuthCallbackConfig,
  t: Translator,
  error: string | null,
  code: string | null,
): string | null {
  // An empty parameter says as little as a missing one.
  const providerError = error === "" ? null : error;
  const hasCode = code !== null && code !== "";
  const label = t(`${provider}.label`);
  if (config.gate === "simple") return providerError !== null || !hasCode ? (providerError ?? t("cancelled")) : null;
  if (providerError === "access_denied") return t("declined", { hint: t(`${provider}.declineHint`) }).trim();
  if (providerError !== null) return t("providerError", { label, error: providerError });
  return hasCode ? null : t("noCode", { label });
}
