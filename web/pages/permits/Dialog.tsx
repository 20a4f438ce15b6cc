// The frame of the permits page's dialogs: closed by a click outside it, by its "x" or by Escape.
import { useEffect, useRef, type ReactNode } from "react";

export function Dialog({ title, closeLabel, onClose, children }: { title: string; closeLabel: string; onClose: () => void; children: ReactNode }) {
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") close.current();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);
  return (
    <div
      className="fixed inset-0 z-50 flex items-center justify-center bg-black/70 p-4"
      onClick={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <div role="dialog" aria-label={title} className="flex max-h-[90vh] w-full max-w-lg flex-col gap-4 overflow-y-auto rounded-2xl border border-white/10 bg-zinc-950 p-6">
        <div className="flex items-start justify-between gap-4">
          <h2 className="text-lg font-medium text-white">{title}</h2>
          <button type="button" aria-label={closeLabel} onClick={onClose} className="text-zinc-500 hover:text-white">
            ×
          </button>
        </div>
        {children}
      </div>
    </div>
  );
}
