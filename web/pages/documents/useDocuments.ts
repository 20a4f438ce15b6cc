// The list page's documents: the device's list at once, again after the sync with the server.
import { useEffect } from "react";
import { getAccessToken, useHasAuthToken } from "../../api";
import { ConversationClient, documentsStore } from "../../memory";
import { useLoad, type Load } from "../shared";
import { rowFromStored, type DocumentRow } from "./documentRow";
import { reportDropped } from "../../logging";

export type DocumentsState = { kind: "signedOut" } | Load<DocumentRow[]>;

async function readRows(): Promise<DocumentRow[]> {
  return (await documentsStore.listDocuments()).map(rowFromStored);
}

export function useDocuments(): { state: DocumentsState; add: (row: DocumentRow) => void; reread: () => void } {
  const signedIn = useHasAuthToken();
  const { load, reload, update } = useLoad(signedIn ? readRows : null, [signedIn]);

  useEffect(() => {
    const token = getAccessToken();
    if (!signedIn || token === null) return;
    const abort = new AbortController();
    // A failed sync leaves the device's list as it is.
    new ConversationClient()
      .syncDocuments(token)
      .catch(reportDropped("useDocuments: syncDocuments"))
      .then(() => {
        if (!abort.signal.aborted) reload();
      })
      .catch(reportDropped("useDocuments: reread after sync"));
    return () => abort.abort();
  }, [signedIn, reload]);

  const add = (row: DocumentRow) => update((rows) => [row, ...rows.filter((other) => other.id !== row.id)]);

  return { state: signedIn ? load : { kind: "signedOut" }, add, reread: reload };
}
