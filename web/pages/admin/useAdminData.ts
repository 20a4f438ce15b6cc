// One dashboard's data: loaded once when the page opens; fresh figures come from the page reload.
import { useEffect, useState } from "react";
import { fetchAdminJson } from "./adminApi";
import { reportFailure } from "../../logging";

export type AdminLoad<T> = { kind: "loading" } | { kind: "ready"; value: T } | { kind: "failed" };

/** `read` turns the answer into the page's value; null counts as a failure. */
export function useAdminData<T>(path: string, read: (value: unknown) => T | null): AdminLoad<T> {
  const [state, setState] = useState<AdminLoad<T>>({ kind: "loading" });
  useEffect(() => {
    const abort = new AbortController();
    fetchAdminJson(path, abort.signal)
      .then((answer) => {
        if (abort.signal.aborted) return;
        const value = read(answer);
        setState(value === null ? { kind: "failed" } : { kind: "ready", value });
      })
      .catch((error: unknown) => {
        if (abort.signal.aborted) return;
        reportFailure(`useAdminData: ${path}`, error);
        setState({ kind: "failed" });
      });
    return () => abort.abort();
    // `read` is a module-level reader; the path alone decides what is loaded.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [path]);
  return state;
}
