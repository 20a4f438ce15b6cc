// Runs a page's one-time request at most once per page, however often React mounts the page (StrictMode
// mounts it twice): the request starts once, and whichever mount is current hears how it settled.
import { useEffect, useEffectEvent, useRef, useState } from "react";

export type Settled<T> = { ok: true; value: T } | { ok: false; error: unknown };

/** Starts `start` the first time it is given (null: not yet); null until the request settles. */
export function useOneShot<T>(start: (() => Promise<T>) | null): Settled<T> | null {
  const started = useRef<Promise<T> | null>(null);
  const [settled, setSettled] = useState<Settled<T> | null>(null);
  const isReady = start !== null;
  const currentStart = useEffectEvent(() => start);

  useEffect(() => {
    const begin = currentStart();
    if (begin === null) return;
    started.current ??= begin();
    let current = true;
    started.current.then(
      (value) => {
        if (current) setSettled({ ok: true, value });
      },
      (error: unknown) => {
        if (current) setSettled({ ok: false, error });
      },
    );
    return () => {
      current = false;
    };
  }, [isReady]);

  return settled;
}
