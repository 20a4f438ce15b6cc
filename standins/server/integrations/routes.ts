// The integrations area: authorization addresses to the stand-in's own consent pages, each account's
// status and disconnect, the code exchange, and the bank link through Plaid's start, hosted Link page
// and finish.
import { forAnyone, forUser } from "../auth/session";
import { header, type RequestContext } from "../http/context";
import { jsonObject, optionalString } from "../http/fields";
import { HttpError } from "../http/httpError";
import { json, noContent, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { takeId } from "../store/state";
import type { User } from "../auth/state";
import { consentPage, unknownConsent } from "./consentPage";
import { kStandinBank, plaidLinkPage, refusedLink } from "./plaidLinkPage";
import { accountOf, authorizableProviders, connectionIds, playedProvider } from "./providers";
import { isRegisteredBankReturn, returnAddressFor } from "./returnAddress";

// A code or token the page sends as "expired" plays the provider refusing a stale one.
const kExpired = "expired";
const kConsentLifetimeMs = 10 * 60 * 1000;

// Refusals carry `error`, which the return page shows as it stands.
function refusal(status: number, error: string): HttpError {
  return new HttpError(status, error, { error });
}

interface PendingConsent {
  provider: string;
  returnTo: string;
  expiresAt: number;
}

function connect(services: Services, user: User, provider: string, account: Record<string, string>): void {
  const others = services.state.integrations.filter((link) => !(link.userId === user.id && link.provider === provider));
  services.state.integrations = [...others, { userId: user.id, provider, account, connectedAt: isoNow(services) }];
}

function knownConnection(ctx: RequestContext): string {
  const id = ctx.params.provider ?? "";
  if (!connectionIds.has(id)) throw refusal(404, `Unknown integration "${id}"`);
  return id;
}

export function integrationRoutes(services: Services): Route[] {
  // The consent pages' requests live as long as a provider's would; they are not worth keeping in the data file.
  const consents = new Map<string, PendingConsent>();
  const linkTokens = new Set<string>();

  const authorizationUrls = (ctx: RequestContext): Reply => {
    const base = `http://${header(ctx, "host") ?? "127.0.0.1"}`;
    const origin = header(ctx, "origin");
    const urls: Record<string, string> = {};
    for (const provider of authorizableProviders()) {
      const request = takeId(services.state, "consent");
      consents.set(request, {
        provider: provider.id,
        returnTo: returnAddressFor(origin, provider.id),
        expiresAt: services.clock.now() + kConsentLifetimeMs,
      });
      urls[provider.id] = `${base}/integrations/consent/${provider.id}?request=${encodeURIComponent(request)}`;
    }
    return json(urls);
  };

  const showConsent = (ctx: RequestContext): Reply => {
    const consent = consents.get(ctx.query.get("request") ?? "");
    const provider = playedProvider(ctx.params.provider ?? "");
    if (!consent || !provider || consent.provider !== provider.id || consent.expiresAt < services.clock.now()) {
      return unknownConsent();
    }
    return consentPage(provider, consent.returnTo, ctx.query.get("state"), takeId(services.state, "code"));
  };

  const status = (ctx: RequestContext, user: User): Reply => {
    const id = knownConnection(ctx);
    const link = services.state.integrations.find((l) => l.userId === user.id && l.provider === id);
    return json(link ? { connected: true, ...link.account } : { connected: false });
  };

  const disconnect = (ctx: RequestContext, user: User): Reply => {
    const id = knownConnection(ctx);
    services.state.integrations = services.state.integrations.filter((l) => !(l.userId === user.id && l.provider === id));
    return noContent();
  };

  const exchangeCode = (ctx: RequestContext, user: User): Reply => {
    const provider = playedProvider(ctx.params.provider ?? "");
    if (!provider) throw refusal(404, `Unknown provider "${ctx.params.provider ?? ""}"`);
    const code = optionalString(jsonObject(ctx), "code")?.trim() ?? "";
    if (code === "") throw refusal(400, "No authorization code was sent.");
    if (code === kExpired) throw refusal(400, "The authorization code has expired. Please connect again.");
    connect(services, user, provider.account, accountOf(provider.account, user));
    return json({ connected: true, provider: provider.account });
  };

  const startBankLink = (): Reply => {
    const linkToken = `link-sandbox-${takeId(services.state, "plaid")}`;
    linkTokens.add(linkToken);
    return json({ link_token: linkToken, expiration: new Date(services.clock.now() + 4 * 3600 * 1000).toISOString() });
  };

  const showLink = (ctx: RequestContext): Reply => {
    const redirectUri = ctx.query.get("redirect_uri") ?? "";
    if (!linkTokens.has(ctx.query.get("token") ?? "")) return refusedLink("This link token is not valid. Start again from Quvo.");
    if (!isRegisteredBankReturn(redirectUri)) return refusedLink("This redirect URI is not registered for the app.");
    return plaidLinkPage(redirectUri, `public-sandbox-${takeId(services.state, "plaid")}`, ctx.query.get("state"));
  };

  const finishBankLink = (ctx: RequestContext, user: User): Reply => {
    const publicToken = ctx.query.get("public_token")?.trim() ?? "";
    if (publicToken === "") throw refusal(400, "No public token was sent.");
    if (publicToken === kExpired) throw refusal(400, "The public token has expired. Link your bank again.");
    connect(services, user, "plaid", { display_name: kStandinBank.name });
    return json({ connected: true, institution: { name: kStandinBank.name }, accounts: kStandinBank.accounts });
  };

  return [
    { method: "GET", path: "/integrations/oauth-urls", handle: forUser(services, authorizationUrls) },
    { method: "GET", path: "/integrations/consent/:provider", handle: forAnyone(services, showConsent) },
    { method: "GET", path: "/integrations/:provider/status", handle: forUser(services, status) },
    { method: "DELETE", path: "/integrations/:provider/disconnect", handle: forUser(services, disconnect) },
    { method: "POST", path: "/connect/plaid", handle: forUser(services, startBankLink) },
    { method: "GET", path: "/connect/plaid", handle: forUser(services, finishBankLink) },
    { method: "POST", path: "/connect/:provider", handle: forUser(services, exchangeCode) },
    { method: "GET", path: "/link/v2/stable/link.html", handle: forAnyone(services, showLink) },
  ];
}
