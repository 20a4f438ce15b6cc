// A setting that is on or off: its name, a line on what it does, and a switch that moves at once.
import type { ReactNode } from "react";

export interface SwitchRowProps {
  label: string;
  note?: ReactNode;
  isOn: boolean;
  onToggle: (next: boolean) => void;
  isDisabled?: boolean;
}

export function SwitchRow({ label, note, isOn, onToggle, isDisabled = false }: SwitchRowProps) {
  return (
    <div className="flex items-start justify-between gap-4 py-2">
      <div className="flex min-w-0 flex-col gap-0.5">
        <span className="text-sm text-white">{label}</span>
        {note ? <span className="text-xs leading-relaxed text-zinc-500">{note}</span> : null}
      </div>
      <button
        type="button"
        role="switch"
        aria-checked={isOn}
        aria-label={label}
        disabled={isDisabled}
        onClick={() => onToggle(!isOn)}
        className={`relative mt-0.5 h-6 w-11 shrink-0 rounded-full transition-colors disabled:cursor-not-allowed disabled:opacity-50 ${isOn ? "bg-white" : "bg-zinc-700"}`}
      >
        <span
          className={`absolute top-0.5 h-5 w-5 rounded-full transition-all ${isOn ? "bg-black start-[1.375rem]" : "bg-zinc-300 start-0.5"}`}
        />
      </button>
    </div>
  );
}
