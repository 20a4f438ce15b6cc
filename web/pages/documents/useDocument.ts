// The detail page's document, read once signed in.
import { useEffect, useState } from "react";
import { useHasAuthToken } from "../../api";
import { documentSources } from "./documentSources";
import { loadDocument, type DocumentLoad } from "./loadDocument";
import { reportFailure } from "../../logging";

export type DocumentState = { kind: "signedOut" } | { kind: "loading" } | DocumentLoad;

export function useDocument(id: string): DocumentState {
  const signedIn = useHasAuthToken();
  const [state, setState] = useState<DocumentState>({ kind: "loading" });
  useEffect(() => {
    if (!signedIn) return;
    let current = true;
    setState({ kind: "loading" });
    loadDocument(id, documentSources)
      .then((loaded) => {
        if (current) setState(loaded);
      })
      .catch((error: unknown) => {
        reportFailure("useDocument: loadDocument", error);
        if (current) setState({ kind: "failed" });
      });
    return () => {
      current = false;
    };
  }, [id, signedIn]);
  return signedIn ? state : { kind: "signedOut" };
}
