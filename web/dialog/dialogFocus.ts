// The focus of a modal dialog: Tab and Shift+Tab wrap inside it, and Escape belongs to the dialog on
// top, so a dialog opened from another closes alone.
const kFocusable = 'button:not(:disabled), a[href], input:not(:disabled), select:not(:disabled), textarea:not(:disabled), [tabindex]:not([tabindex="-1"])';

function focusableIn(container: HTMLElement): HTMLElement[] {
  return [...container.querySelectorAll<HTMLElement>(kFocusable)].filter((element) => element.tabIndex !== -1);
}

/** The next element Tab should reach inside `container`, wrapping at either end; null lets the
 * browser move the focus itself. */
export function wrappedFocus(container: HTMLElement, active: Element | null, backwards: boolean): HTMLElement | null {
  const focusable = focusableIn(container);
  if (focusable.length === 0) return null;
  const first = focusable[0]!;
  const last = focusable[focusable.length - 1]!;
  // The container itself (focused when it opened with nothing to focus first) counts as outside:
  // Shift+Tab from it would leave the dialog.
  const isInside = active !== container && container.contains(active);
  if (backwards && (active === first || !isInside)) return last;
  if (!backwards && (active === last || !isInside)) return first;
  return null;
}

/** Where the focus goes when a dialog opens: an element inside that already has it (a field with
 * autoFocus), else the first one Tab reaches, else the dialog itself. */
export function focusInside(container: HTMLElement): void {
  if (container.contains(document.activeElement)) return;
  (focusableIn(container)[0] ?? container).focus();
}

// The dialogs open now, the last one on top.
const openDialogs: HTMLElement[] = [];

/**
 * Keeps the keyboard in `dialog` while it is the top one: Tab wraps, and Escape calls `onEscape`
 * before any other key handler of the page sees it. Answers the function that lets go.
 */
export function holdKeyboard(dialog: HTMLElement, onEscape: () => void): () => void {
  openDialogs.push(dialog);
  // WebKitGTK names Shift+Tab's key "Unidentified" (GTK's ISO_Left_Tab); its code is still "Tab".
  const onKey = (event: KeyboardEvent) => {
    if (openDialogs[openDialogs.length - 1] !== dialog) return;
    if (event.key === "Escape") {
      event.preventDefault();
      event.stopPropagation();
      onEscape();
    } else if (event.key === "Tab" || event.code === "Tab") {
      const next = wrappedFocus(dialog, document.activeElement, event.shiftKey);
      if (next) {
        event.preventDefault();
        next.focus();
      } else if (focusableIn(dialog).length === 0) {
        event.preventDefault();
      }
    }
  };
  // The capture phase at the window comes before every other listener, the page's own Escape too.
  window.addEventListener("keydown", onKey, true);
  return () => {
    window.removeEventListener("keydown", onKey, true);
    const index = openDialogs.lastIndexOf(dialog);
    if (index >= 0) openDialogs.splice(index, 1);
  };
}
