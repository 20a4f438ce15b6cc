// The connections page's calls to the main server, through the client that renews a lapsed session.
import { apiAnswer, apiGet } from "../../api";
import { isUnanswered, loadLimitSignal } from "../shared";
import { authorizationUrlsOf, connectionStatusOf, notConnected, type ConnectionStatus } from "./connectionStatus";
import type { IntegrationProvider } from "./providers";
import { reportFailure } from "../../logging";

/** The providers the server can start an authorization for; none when the server refuses the call.
 * A call it did not answer (no answer within the page's time limit, or a 5xx) rejects: the page then
 * cannot tell a connection from none, and says it failed instead of "Coming soon" everywhere. */
export async function fetchAuthorizationUrls(): Promise<Record<string, string>> {
  try {
    return authorizationUrlsOf(await apiGet<unknown>("/api/integrations/oauth-urls", { signal: loadLimitSignal() }));
  } catch (error) {
    if (isUnanswered(error)) throw error;
    reportFailure("connectApi: fetchAuthorizationUrls", error);
    return {};
  }
}

/** A failed or refused status call counts as not connected. */
export async function fetchConnectionStatus(provider: IntegrationProvider): Promise<ConnectionStatus> {
  try {
    return connectionStatusOf(await apiGet<unknown>(provider.statusPath));
  } catch (error) {
    reportFailure("connectApi: fetchConnectionStatus", error);
    return notConnected;
  }
}

/** True when the server took the disconnect; rejects when the request fails outright. */
export async function disconnectProvider(id: string): Promise<boolean> {
  return (await apiAnswer(`/api/integrations/${encodeURIComponent(id)}/disconnect`, { method: "DELETE" })).ok;
}
