// Runs a page's one-time request at most once per page, however often React mounts the page (StrictMode
// mounts it twice): the request starts once, and whichever mount is current hears how it settled.
import { useEffect, useEffectEvent, useRef, useState } from "react";

export type Settled<T> = { ok: true; value: T } | { ok: false; error: unknown };

/** Starts `start` the first time `ready` is true; null until it settles. */
export function useOneShot<T>(ready: boolean, start: () => Promise<T>): Settled<T> | null {
  const started = useRef<Promise<T> | null>(null);
  const [settled, setSettled] = useState<Settled<T> | null>(null);
  const begin = useEffectEvent(start);

  useEffect(() => {
    if (!ready) return;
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
  }, [ready]);

  return settled;
}

/** The failure's own message, or null for a failure that carries none. */
export function failureMessageOf(error: unknown): string | null {
  const message = typeof error === "object" && error !== null && "message" in error ? error.message : error;
  return typeof message === "string" && message.trim() !== "" ? message : null;
}
