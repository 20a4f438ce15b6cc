// Asking in the page instead of window.confirm and window.alert: `ask` and `tell` answer a promise
// once the person has pressed a button, and `dialog` is the element to render while one is open.
import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";
import { ConfirmDialog } from "./ConfirmDialog";

interface Pending {
  message: string;
  kind: "question" | "notice";
  answer: (isConfirmed: boolean) => void;
}

export interface Confirm {
  /** Resolves true for "OK", false for "Cancel", Escape or a click outside. */
  ask: (message: string) => Promise<boolean>;
  /** Resolves once the notice is dismissed. */
  tell: (message: string) => Promise<void>;
  dialog: ReactNode;
}

export function useConfirm(): Confirm {
  const [pending, setPending] = useState<Pending | null>(null);
  const current = useRef<Pending | null>(null);

  const open = useCallback((message: string, kind: Pending["kind"]) => {
    // A second question replaces the first, which counts as cancelled.
    current.current?.answer(false);
    return new Promise<boolean>((resolve) => {
      const entry: Pending = {
        message,
        kind,
        answer: (isConfirmed) => {
          if (current.current !== entry) return;
          current.current = null;
          setPending(null);
          resolve(isConfirmed);
        },
      };
      current.current = entry;
      setPending(entry);
    });
  }, []);

  // A page that goes away with a question open has had it cancelled.
  useEffect(() => () => current.current?.answer(false), []);

  const ask = useCallback((message: string) => open(message, "question"), [open]);
  const tell = useCallback((message: string) => open(message, "notice").then(() => undefined), [open]);
  const dialog = pending === null ? null : <ConfirmDialog message={pending.message} kind={pending.kind} onAnswer={pending.answer} />;
  return { ask, tell, dialog };
}
