// Escape closes an open menu of the header and hands the focus back to the button that opened it, so
// that a keyboard user goes on from where they were.
import { useEffect, type RefObject } from "react";

export function useCloseOnEscape(isOpen: boolean, close: () => void, opener: RefObject<HTMLElement | null>): void {
  useEffect(() => {
    if (!isOpen) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      close();
      opener.current?.focus();
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, [isOpen, close, opener]);
}
