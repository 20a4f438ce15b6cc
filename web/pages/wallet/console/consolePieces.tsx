// The small pieces every console panel uses: its fields, its main button and its outcome line.
import type { ReactNode } from "react";
import type { Translator } from "../../../i18n";
import { primaryButtonClass } from "../../shared";
import { NoteLine } from "../NoteLine";
import type { ConsoleNote } from "./useConsoleAction";

export const consoleField =
  "w-full rounded-xl border border-white/15 bg-black px-3 py-2 text-sm text-white placeholder:text-zinc-600 focus:border-white/40 focus:outline-none";

export function ConsoleNoteLine({ t, note }: { t: Translator; note: ConsoleNote | null }) {
  return <NoteLine note={note === null ? null : { kind: note.kind, text: t(note.key, note.params) }} />;
}

export function ConsolePanel({ title, subtitle, children }: { title: string; subtitle?: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-3 rounded-3xl border border-white/10 p-5">
      <div>
        <h3 className="text-sm font-medium">{title}</h3>
        {subtitle ? <p className="text-xs text-zinc-500">{subtitle}</p> : null}
      </div>
      {children}
    </section>
  );
}

export function ConsoleButton({ label, busyLabel, running, onClick }: { label: string; busyLabel?: string; running: boolean; onClick: () => void }) {
  return (
    <button type="button" onClick={onClick} disabled={running} className={primaryButtonClass}>
      {running && busyLabel ? busyLabel : label}
    </button>
  );
}
