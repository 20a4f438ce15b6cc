// The frame of a public site page: light text on black in one readable column, with an optional "Back"
// link to the home page above the content.
import type { ReactNode } from "react";
import { Link } from "react-router";

export interface SitePageProps {
  /** The text of the link back to "/"; no link without it. */
  back?: string;
  children: ReactNode;
}

export function SitePage({ back, children }: SitePageProps) {
  return (
    <main className="min-h-full bg-black px-6 pt-12 pb-20 text-white">
      <div className="mx-auto flex w-full max-w-3xl flex-col gap-10">
        {back !== undefined ? (
          <Link to="/" className="self-start text-sm text-zinc-400 hover:text-white">
            ← {back}
          </Link>
        ) : null}
        {children}
      </div>
    </main>
  );
}

/** A titled block of a site page. */
export function SiteSection({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-3">
      <h2 className="text-xl font-medium tracking-tight text-white">{title}</h2>
      <div className="flex flex-col gap-3 text-sm leading-relaxed text-zinc-300">{children}</div>
    </section>
  );
}

/** The closing line of a site page and its pill to the talk screen. */
export function TalkInvitation({ line, talk }: { line: string; talk: string }) {
  return (
    <section className="flex flex-col items-center gap-5 border-t border-white/10 pt-12 text-center">
      <p className="text-2xl font-light tracking-tight">{line}</p>
      <Link to="/talk" className="rounded-full bg-white px-6 py-3 text-sm font-medium text-black hover:bg-zinc-200">
        {talk}
      </Link>
    </section>
  );
}
