// One section of the account page under its small upper-case heading, with an optional note beside it.
import { useId, type ReactNode } from "react";

export function AccountSection({ title, aside, children }: { title: string; aside?: ReactNode; children: ReactNode }) {
  const headingId = useId();
  return (
    <section aria-labelledby={headingId} className="flex flex-col gap-3 border-t border-white/10 pt-6">
      <div className="flex items-center gap-3">
        <h2 id={headingId} className="text-xs font-medium uppercase tracking-wider text-zinc-400">
          {title}
        </h2>
        {aside ? <span className="text-xs text-emerald-400">{aside}</span> : null}
      </div>
      {children}
    </section>
  );
}
