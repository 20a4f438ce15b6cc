// Copying a text to the clipboard, with a flag that shows "Copied" for a while after a copy that
// worked. A refused copy shows nothing.
import { useCallback, useEffect, useRef, useState } from "react";
import { reportDropped } from "../../logging";

export function useCopyFlag(shownMs: number): { isCopied: boolean; copy: (text: string) => void } {
  const [isCopied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(
    () => () => {
      if (timer.current !== null) clearTimeout(timer.current);
    },
    [],
  );

  const copy = useCallback(
    (text: string) => {
      const clipboard = globalThis.navigator?.clipboard;
      if (!clipboard) return;
      clipboard
        .writeText(text)
        .then(() => {
          setCopied(true);
          if (timer.current !== null) clearTimeout(timer.current);
          timer.current = setTimeout(() => setCopied(false), shownMs);
        })
        .catch(reportDropped("useCopyFlag: writeText"));
    },
    [shownMs],
  );

  return { isCopied, copy };
}
