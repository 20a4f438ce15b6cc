// The list page's documents: the device's list at once, again after the sync with the server.
import { useCallback, useEffect, useState } from "react";
import { getAccessToken, useHasAuthToken } from "../../api";
import { ConversationClient, documentsStore } from "../../memory";
import { rowFromStored, type DocumentRow } from "./documentRow";
import { reportDropped } from "../../logging";

export type DocumentsState =
  | { kind: "signedOut" }
  | { kind: "loading" }
  | { kind: "failed"; message: string }
  | { kind: "ready"; rows: DocumentRow[] };

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

async function readRows(): Promise<DocumentRow[]> {
  return (await documentsStore.listDocuments()).map(rowFromStored);
}

export function useDocuments(): { state: DocumentsState; add: (row: DocumentRow) => void; reread: () => void } {
  const signedIn = useHasAuthToken();
  const [state, setState] = useState<DocumentsState>({ kind: "loading" });

  const reread = useCallback(() => {
    readRows()
      .then((rows) => setState({ kind: "ready", rows }))
      .catch((error: unknown) => setState({ kind: "failed", message: messageOf(error) }));
  }, []);

  useEffect(() => {
    if (!signedIn) return;
    let current = true;
    const show = (rows: DocumentRow[]) => {
      if (current) setState({ kind: "ready", rows });
    };
    const fail = (error: unknown) => {
      if (current) setState({ kind: "failed", message: messageOf(error) });
    };
    readRows()
      .then(show, fail)
      .then(async () => {
        const token = getAccessToken();
        if (token === null) return;
        // A failed sync leaves the device's list as it is.
        await new ConversationClient().syncDocuments(token).catch(reportDropped("useDocuments: syncDocuments"));
        show(await readRows());
      })
      .catch(fail);
    return () => {
      current = false;
    };
  }, [signedIn]);

  const add = useCallback((row: DocumentRow) => {
    setState((previous) => ({
      kind: "ready",
      rows: [row, ...(previous.kind === "ready" ? previous.rows.filter((other) => other.id !== row.id) : [])],
    }));
  }, []);

  return { state: signedIn ? state : { kind: "signedOut" }, add, reread };
}
