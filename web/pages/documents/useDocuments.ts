// The list page's documents: the device's list at once, again after the sync with the server. A sync
// that could not reach the server's list leaves the device's documents shown; with none on the device
// the list is loading until the sync ends, and its failure then is the list's, never "no documents".
import { useCallback, useEffect, useState } from "react";
import { type FetchWithToken, fetchWithToken, getAccessToken, useHasAuthToken } from "../../api";
import { ConversationClient, documentsStore } from "../../memory";
import { loadLimitSignal, useLoad, type Load } from "../shared";
import { rowFromStored, type DocumentRow } from "./documentRow";
import { reportDropped } from "../../logging";

export type DocumentsState = { kind: "signedOut" } | Load<DocumentRow[]>;

const kServerList = "/api/documents";

async function readRows(): Promise<DocumentRow[]> {
  return (await documentsStore.listDocuments()).map(rowFromStored);
}

/** The sync's calls, with the server's list held to the page's time limit and a refused answer for it
 * made a failure: the sync itself skips it, and the page has to tell "none there" from "could not ask". */
function fetchForSync(within: AbortSignal): FetchWithToken {
  return async (path, token, init) => {
    if (path !== kServerList) return fetchWithToken(path, token, init);
    const response = await fetchWithToken(path, token, { ...init, signal: loadLimitSignal(within) });
    if (!response.ok) throw new Error(`HTTP ${response.status}`);
    return response;
  };
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

export function useDocuments(): { state: DocumentsState; add: (row: DocumentRow) => void; reread: () => void; retry: () => void } {
  const signedIn = useHasAuthToken();
  const { load, reload, update } = useLoad(signedIn ? readRows : null, [signedIn]);
  const [syncRound, setSyncRound] = useState(0);
  // null while the sync runs, then "" or why it failed.
  const [syncFailure, setSyncFailure] = useState<string | null>(null);

  useEffect(() => {
    const token = getAccessToken();
    if (!signedIn || token === null) return;
    const abort = new AbortController();
    new ConversationClient({ fetch: fetchForSync(abort.signal) })
      .syncDocuments(token)
      .then(
        () => {
          if (!abort.signal.aborted) setSyncFailure("");
        },
        (error: unknown) => {
          reportDropped("useDocuments: syncDocuments")(error);
          if (!abort.signal.aborted) setSyncFailure(messageOf(error));
        },
      )
      .then(() => {
        if (!abort.signal.aborted) reload();
      })
      .catch(reportDropped("useDocuments: reread after sync"));
    return () => abort.abort();
  }, [signedIn, reload, syncRound]);

  const add = (row: DocumentRow) => update((rows) => [row, ...rows.filter((other) => other.id !== row.id)]);
  const retry = useCallback(() => {
    setSyncFailure(null);
    reload();
    setSyncRound((round) => round + 1);
  }, [reload]);

  if (!signedIn) return { state: { kind: "signedOut" }, add, reread: reload, retry };
  const isEmptyHere = load.kind === "ready" && load.value.length === 0;
  const state: DocumentsState = !isEmptyHere || syncFailure === "" ? load : syncFailure === null ? { kind: "loading" } : { kind: "failed", error: syncFailure };
  return { state, add, reread: reload, retry };
}
