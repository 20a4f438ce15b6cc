// The small "×" in the head of a guidance sheet, named for what it closes.
import type { Ref } from "react";

export function SheetCloseButton({ label, onClick, ref }: { label: string; onClick: () => void; ref?: Ref<HTMLButtonElement> }) {
  return (
    <button ref={ref} type="button" aria-label={label} onClick={onClick} className="rounded-full p-1 text-white/50 transition-colors hover:text-white">
      <svg viewBox="0 0 12 12" className="h-3 w-3" aria-hidden="true">
        <path d="M2 2l8 8M10 2l-8 8" stroke="currentColor" strokeWidth="1.5" />
      </svg>
    </button>
  );
}
