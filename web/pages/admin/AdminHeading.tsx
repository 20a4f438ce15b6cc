// A dashboard's heading (title, note, row count and "Refresh"), its section titles and closing line.
import type { ReactNode } from "react";
import { useTranslator } from "../../i18n";
import { ReloadButton } from "../shared";

export interface AdminHeadingProps {
  title: string;
  note?: string;
  count?: number;
  children?: ReactNode;
}

export function AdminHeading({ title, note, count, children }: AdminHeadingProps) {
  return (
    <header className="flex flex-wrap items-baseline justify-between gap-3">
      <div className="flex flex-wrap items-baseline gap-3">
        <h1 className="text-2xl font-light tracking-tight">{title}</h1>
        {note ? <span className="text-xs text-zinc-500">{note}</span> : null}
        {count !== undefined ? (
          <span className="rounded-full bg-white/10 px-2 py-0.5 text-xs tabular-nums text-zinc-300">{count}</span>
        ) : null}
        {children}
      </div>
      <ReloadButton />
    </header>
  );
}

export function SectionTitle({ title, note }: { title: string; note?: string }) {
  return (
    <h2 className="flex items-baseline gap-2 text-xs uppercase tracking-wider text-zinc-400">
      {title}
      {note ? <span className="normal-case tracking-normal text-zinc-600">{note}</span> : null}
    </h2>
  );
}

/** The page's closing line; the page's own timer does the reloading. */
export function AutoRefreshNote({ seconds }: { seconds: number }) {
  const t = useTranslator("adminShared");
  return <p className="text-xs text-zinc-600">{t("autoRefresh", { seconds })}</p>;
}
