// The connections page's data: the authorization addresses and every provider's status, loaded
// together once signed in (again when the session changes), and disconnecting one provider.
import { useCallback, useState } from "react";
import { useAccessToken } from "../../api";
import { bestEffort, reportDropped } from "../../logging";
import { useLoad, type Load } from "../shared";
import { disconnectProvider, fetchAuthorizationUrls, fetchConnectionStatus } from "./connectApi";
import { notConnected, type ConnectionStatus } from "./connectionStatus";
import { integrationProviders } from "./providers";

export interface ConnectionsView {
  authorizationUrls: Record<string, string>;
  statuses: Record<string, ConnectionStatus>;
}

export interface Connections {
  signedIn: boolean;
  view: Load<ConnectionsView>;
  /** The provider whose disconnect is running. */
  disconnecting: string | null;
  /** The provider whose last disconnect the server did not take. */
  disconnectFailed: string | null;
  disconnect(id: string): void;
  /** Loads the page's data again after a failure. */
  retry(): void;
}

async function loadView(): Promise<ConnectionsView> {
  const [authorizationUrls, ...statuses] = await Promise.all([
    fetchAuthorizationUrls(),
    ...integrationProviders.map((provider) => fetchConnectionStatus(provider)),
  ]);
  return {
    authorizationUrls,
    statuses: Object.fromEntries(integrationProviders.map((provider, index) => [provider.id, statuses[index] ?? notConnected])),
  };
}

export function useConnections(): Connections {
  const token = useAccessToken();
  const { load: view, update, reload } = useLoad(token === null ? null : loadView, [token], "useConnections: loadView");
  const [disconnecting, setDisconnecting] = useState<string | null>(null);
  const [disconnectFailed, setDisconnectFailed] = useState<string | null>(null);

  const disconnect = useCallback((id: string) => {
    setDisconnecting(id);
    setDisconnectFailed(null);
    // The card reads as disconnected only once the server has taken it; otherwise it stays as it was.
    const run = disconnectProvider(id)
      .catch(reportDropped("useConnections: disconnectProvider", false))
      .then((taken) => {
        if (taken) update((shown) => ({ ...shown, statuses: { ...shown.statuses, [id]: notConnected } }));
        else setDisconnectFailed(id);
      })
      .finally(() => setDisconnecting(null));
    bestEffort(run, "disconnecting a provider");
  }, [update]);

  return { signedIn: token !== null, view, disconnecting, disconnectFailed, disconnect, retry: reload };
}
