// The frame of a signed-in content page: black, one centred column, the page's heading on top.
import type { ReactNode } from "react";

export interface PageColumnProps {
  title?: string;
  subtitle?: string;
  /** Beside the heading (a count, a button). */
  aside?: ReactNode;
  children: ReactNode;
}

export function PageColumn({ title, subtitle, aside, children }: PageColumnProps) {
  return (
    <main className="min-h-full bg-black px-6 pt-12 pb-12 text-white">
      <div className="mx-auto flex w-full max-w-3xl flex-col gap-8">
        {title !== undefined ? (
          <header className="flex flex-wrap items-end justify-between gap-4">
            <div className="flex flex-col gap-1">
              <h1 className="text-3xl font-light tracking-tight">{title}</h1>
              {subtitle ? <p className="text-sm text-zinc-400">{subtitle}</p> : null}
            </div>
            {aside}
          </header>
        ) : null}
        {children}
      </div>
    </main>
  );
}
