// "Copy notes": the text goes to the clipboard and the button says so for two seconds.
import { useCallback, useEffect, useRef, useState } from "react";
import { reportFailure } from "../../logging";

const kCopiedShownMs = 2000;

export function useCopied(): { copied: boolean; copy: (text: string) => void } {
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);
  const copy = useCallback((text: string) => {
    navigator.clipboard
      .writeText(text)
      .then(() => {
        setCopied(true);
        clearTimeout(timer.current);
        timer.current = setTimeout(() => setCopied(false), kCopiedShownMs);
      })
      .catch((error: unknown) => {
        reportFailure("useCopied: writeText", error);
        setCopied(false);
      });
  }, []);
  return { copied, copy };
}
