// The detail page's document, read once signed in.
import { useHasAuthToken } from "../../api";
import { useLoad } from "../shared";
import { documentSources } from "./documentSources";
import { loadDocument, type DocumentLoad } from "./loadDocument";

export type DocumentState = { kind: "signedOut" } | { kind: "loading" } | DocumentLoad;

export function useDocument(id: string): DocumentState {
  const signedIn = useHasAuthToken();
  const { load } = useLoad(signedIn ? () => loadDocument(id, documentSources) : null, [id, signedIn]);
  if (!signedIn) return { kind: "signedOut" };
  if (load.kind === "ready") return load.value;
  return load.kind === "loading" ? load : { kind: "failed" };
}
