// Runs a page's one-time request at most once per page, however often React mounts the page (StrictMode
// mounts it twice): the request starts once, and whichever mount is current hears how it settled.
import { useRef } from "react";
import { loadedOr, useLoad } from "../shared";

export type Settled<T> = { ok: true; value: T } | { ok: false; error: unknown };

function settle<T>(request: Promise<T>): Promise<Settled<T>> {
  return request.then(
    (value) => ({ ok: true, value }),
    (error: unknown) => ({ ok: false, error }),
  );
}

/** Starts `start` the first time it is given (null: not yet); null until the request settles. */
export function useOneShot<T>(start: (() => Promise<T>) | null): Settled<T> | null {
  const started = useRef<Promise<T> | null>(null);
  const isReady = start !== null;
  // The page reads the failure itself (its kind decides the text), so it travels as a value.
  const { load } = useLoad(start === null ? null : () => settle((started.current ??= start())), [isReady]);
  return loadedOr<Settled<T> | null>(load, null);
}
