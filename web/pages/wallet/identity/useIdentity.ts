// The identity tab's data: credentials and connections loaded when it opens (a failure is an empty
// list), and connections added from a scan or removed at once; failures of those are dropped.
import { useCallback } from "react";
import { bestEffort, reportDropped } from "../../../logging";
import { loadedOr, useLoad } from "../../shared";
import { addConnection, fetchConnections, fetchCredentials, removeConnection } from "../walletApi";
import type { IdentityCredential, WalletConnection } from "../walletRecords";
import { contactFromScan } from "../scannedText";

export interface Identity {
  /** Null while the tab loads; a list that could not be read is empty. */
  credentials: IdentityCredential[] | null;
  connections: WalletConnection[];
  addScanned(text: string): void;
  remove(id: string): void;
}

export function useIdentity(): Identity {
  const { load, update } = useLoad(async () => {
    const [credentials, connections] = await Promise.all([fetchCredentials().catch(reportDropped("useIdentity: fetchCredentials", [])), fetchConnections().catch(reportDropped("useIdentity: fetchConnections", []))]);
    return { credentials, connections };
  }, []);
  const setConnections = useCallback(
    (change: (list: WalletConnection[]) => WalletConnection[]) => update((tab) => ({ ...tab, connections: change(tab.connections) })),
    [update],
  );

  const addScanned = useCallback((text: string) => {
    bestEffort(
      addConnection(contactFromScan(text)).then((made) => {
        if (made !== null) setConnections((list) => [made, ...list]);
      }),
      "adding a scanned connection",
    );
  }, [setConnections]);

  const remove = useCallback((id: string) => {
    setConnections((list) => list.filter((connection) => connection.id !== id));
    bestEffort(removeConnection(id), "removing a connection");
  }, [setConnections]);

  const tab = loadedOr(load, null);
  return { credentials: tab?.credentials ?? null, connections: tab?.connections ?? [], addScanned, remove };
}
