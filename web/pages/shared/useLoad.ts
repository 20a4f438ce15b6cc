// How a page's data arrives: loading, then its value or why it failed. Only the answer to the latest
// request counts: a change of inputs or an unmount aborts the request in flight and drops its answer.
import { useCallback, useEffect, useRef, useState, type DependencyList } from "react";

export type Load<T> = { kind: "loading" } | { kind: "ready"; value: T } | { kind: "failed"; error: string };

/** Reads the page's value; honours `signal` where it can and throws when the value cannot be had. */
export type Fetcher<T> = (signal: AbortSignal) => Promise<T>;

export interface LoadBindings<T> {
  load: Load<T>;
  /** Asks again. After a failure the page reads as loading; a shown value stays until the fresh one. */
  reload: () => void;
  /** Changes the shown value in place (a row added here); before the value arrives it changes nothing. */
  update: (change: (value: T) => T) => void;
  /** Shows a value got another way (made on request), in place of any answer still on its way. */
  show: (value: T) => void;
}

const kLoading = { kind: "loading" } as const;

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/** `fetcher` null means there is nothing to load yet (signed out): the state stays loading. */
export function useLoad<T>(fetcher: Fetcher<T> | null, deps: DependencyList): LoadBindings<T> {
  const [load, setLoad] = useState<Load<T>>(kLoading);
  const [round, setRound] = useState(0);
  const lastRound = useRef(round);
  const inFlight = useRef<AbortController | null>(null);

  useEffect(() => {
    // A value read for other inputs must not stand in for this one's; a reload keeps what is shown.
    if (lastRound.current === round) setLoad(kLoading);
    lastRound.current = round;
    if (fetcher === null) return;
    const abort = new AbortController();
    inFlight.current = abort;
    fetcher(abort.signal)
      .then((value) => {
        if (!abort.signal.aborted) setLoad({ kind: "ready", value });
      })
      .catch((error: unknown) => {
        if (!abort.signal.aborted) setLoad({ kind: "failed", error: messageOf(error) });
      });
    return () => abort.abort();
    // The caller's deps decide when to ask again; the fetcher is a fresh closure on every render.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [...deps, round]);

  const reload = useCallback(() => {
    setLoad((current) => (current.kind === "failed" ? kLoading : current));
    setRound((count) => count + 1);
  }, []);

  const update = useCallback((change: (value: T) => T) => {
    setLoad((current) => (current.kind === "ready" ? { kind: "ready", value: change(current.value) } : current));
  }, []);

  const show = useCallback((value: T) => {
    inFlight.current?.abort();
    setLoad({ kind: "ready", value });
  }, []);

  return { load, reload, update, show };
}
