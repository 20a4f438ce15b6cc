// The focus of a modal sheet: it moves in when the sheet opens, Tab keeps it inside, and it goes back
// to where it was when the sheet closes.
import { useEffect, type KeyboardEvent as ReactKeyboardEvent, type RefObject } from "react";

const kFocusable = 'button, a[href], input, select, textarea, [tabindex]:not([tabindex="-1"])';

/** The next element Tab should reach inside `container`, wrapping at either end; null lets the
 * browser move the focus itself. */
export function wrappedFocus(container: HTMLElement, active: Element | null, backwards: boolean): HTMLElement | null {
  const focusable = [...container.querySelectorAll<HTMLElement>(kFocusable)].filter((element) => element.tabIndex !== -1);
  if (focusable.length === 0) return null;
  const first = focusable[0]!;
  const last = focusable[focusable.length - 1]!;
  if (backwards && (active === first || !container.contains(active))) return last;
  if (!backwards && (active === last || !container.contains(active))) return first;
  return null;
}

/**
 * Moves the focus to `initial` while `isOpen`, and back to the element that had it once the sheet
 * closes or unmounts. Answers the sheet's key handler that keeps Tab inside `dialog`.
 */
export function useDialogFocus(
  isOpen: boolean,
  dialog: RefObject<HTMLElement | null>,
  initial: RefObject<HTMLElement | null>,
): (event: ReactKeyboardEvent) => void {
  useEffect(() => {
    if (!isOpen) return;
    const before = document.activeElement;
    initial.current?.focus();
    return () => {
      if (before instanceof HTMLElement && before.isConnected) before.focus();
    };
  }, [isOpen, initial]);

  return (event: ReactKeyboardEvent) => {
    if (event.key !== "Tab" || !dialog.current) return;
    const next = wrappedFocus(dialog.current, document.activeElement, event.shiftKey);
    if (next) {
      event.preventDefault();
      next.focus();
    }
  };
}
