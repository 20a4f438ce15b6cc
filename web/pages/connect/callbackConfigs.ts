// How each provider's authorization return is checked, laid out and left, by the provider's name in
// the return route. Its texts are the provider's group in the "connectCallback" texts: label,
// loading, success, failure and (for "verbose" providers) declineHint.

export interface OAuthCallbackConfig {
  /** "verbose" words each kind of provider error; "simple" shows the provider's error as it came. */
  gate: "simple" | "verbose";
  /** "card" sits in the connections frame; "page" is a page of its own with the product's logo. */
  layout: "card" | "page";
  /** Where a connected account leaves for, by a full page load. */
  redirect: string;
}

const simpleCard: OAuthCallbackConfig = { gate: "simple", layout: "card", redirect: "/connect" };
const verboseCard: OAuthCallbackConfig = { gate: "verbose", layout: "card", redirect: "/connect" };
const verbosePage: OAuthCallbackConfig = { gate: "verbose", layout: "page", redirect: "/talk" };

const callbackConfigs: Readonly<Record<string, OAuthCallbackConfig>> = {
  google: simpleCard,
  github: simpleCard,
  microsoft: simpleCard,
  strava: simpleCard,
  spotify: verboseCard,
  slack: verboseCard,
  notion: verboseCard,
  linear: verboseCard,
  todoist: verboseCard,
  gmail: verbosePage,
  drive: verbosePage,
};

export function callbackConfigOf(provider: string): OAuthCallbackConfig | null {
  return Object.hasOwn(callbackConfigs, provider) ? (callbackConfigs[provider] ?? null) : null;
}

/** The bank link's name in the return route: it completes through Plaid, not an authorization code. */
export const bankLinkProvider = "plaid";
