// The identity tab's data: credentials and connections loaded when it opens (a failure is an empty
// list), and connections added from a scan or removed at once; failures of those are dropped.
import { useCallback, useEffect, useState } from "react";
import { bestEffort, reportDropped } from "../../logging";
import { addConnection, fetchConnections, fetchCredentials, removeConnection } from "./walletApi";
import type { IdentityCredential, WalletConnection } from "./walletRecords";
import { contactFromScan } from "./scannedText";

export interface Identity {
  credentials: IdentityCredential[] | null;
  connections: WalletConnection[];
  addScanned(text: string): void;
  remove(id: string): void;
}

export function useIdentity(): Identity {
  const [credentials, setCredentials] = useState<IdentityCredential[] | null>(null);
  const [connections, setConnections] = useState<WalletConnection[]>([]);

  useEffect(() => {
    let current = true;
    bestEffort(
      Promise.all([fetchCredentials().catch(reportDropped("useIdentity: fetchCredentials", [])), fetchConnections().catch(reportDropped("useIdentity: fetchConnections", []))]).then(([loadedCredentials, loadedConnections]) => {
        if (!current) return;
        setCredentials(loadedCredentials);
        setConnections(loadedConnections);
      }),
      "loading the identity tab",
    );
    return () => {
      current = false;
    };
  }, []);

  const addScanned = useCallback((text: string) => {
    bestEffort(
      addConnection(contactFromScan(text)).then((made) => {
        if (made !== null) setConnections((list) => [made, ...list]);
      }),
      "adding a scanned connection",
    );
  }, []);

  const remove = useCallback((id: string) => {
    setConnections((list) => list.filter((connection) => connection.id !== id));
    bestEffort(removeConnection(id), "removing a connection");
  }, []);

  return { credentials, connections, addScanned, remove };
}
