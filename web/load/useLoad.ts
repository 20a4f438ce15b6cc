// How a page's data arrives: loading, then its value or why it failed. Only the answer to the latest
// request counts: a change of inputs or an unmount aborts the request in flight and drops its answer.
import { useCallback, useEffect, useRef, useState, type DependencyList } from "react";
import { reportDropped } from "../logging";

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

/** The value once loaded, else `fallback`: for a page that reads "not yet" and "failed" as that value. */
export function loadedOr<T>(load: Load<T>, fallback: T): T {
  return load.kind === "ready" ? load.value : fallback;
}

/**
 * `fetcher` null means there is nothing to load yet (signed out): the state stays loading. A page that
 * shows a failure as a fallback value names the load in `failureReport`, so the failure still leaves a
 * trace in the page's log.
 */
export function useLoad<T>(fetcher: Fetcher<T> | null, deps: DependencyList, failureReport?: string): LoadBindings<T> {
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
        if (abort.signal.aborted) return;
        if (failureReport !== undefined) reportDropped(failureReport)(error);
        setLoad({ kind: "failed", error: messageOf(error) });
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
