// The behaviour of a modal dialog, for the component that mounts when it opens: the focus moves in,
// Tab and Shift+Tab stay inside, Escape closes it, and the focus goes back to the opener on unmount.
import { useEffect, useRef, useState, type RefObject } from "react";
import { focusInside, holdKeyboard } from "./dialogFocus";

export function useModalFocus(dialog: RefObject<HTMLElement | null>, onEscape: () => void, initial?: RefObject<HTMLElement | null>): void {
  const escape = useRef(onEscape);
  escape.current = onEscape;
  // Read on the first render: a field inside with autoFocus takes the focus before any effect runs.
  const [opener] = useState(() => (typeof document === "undefined" ? null : document.activeElement));

  useEffect(() => {
    const box = dialog.current;
    if (box === null) return;
    if (initial?.current) initial.current.focus();
    else focusInside(box);
    const letGo = holdKeyboard(box, () => escape.current());
    return () => {
      letGo();
      if (opener instanceof HTMLElement && opener.isConnected) opener.focus();
    };
  }, [dialog, initial, opener]);
}
