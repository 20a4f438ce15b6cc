// A note that shows for a while after something happened ("Saved", "Copied!"); showing it again
// restarts its time, and leaving the page ends it.
import { useCallback, useEffect, useRef, useState } from "react";

export function useFlash<T = true>(durationMs: number): [value: T | null, show: (value: T) => void] {
  const [value, setValue] = useState<T | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (timer.current !== null) clearTimeout(timer.current);
    },
    [],
  );
  const show = useCallback(
    (next: T) => {
      if (timer.current !== null) clearTimeout(timer.current);
      setValue(() => next);
      timer.current = setTimeout(() => {
        timer.current = null;
        setValue(null);
      }, durationMs);
    },
    [durationMs],
  );
  return [value, show];
}
