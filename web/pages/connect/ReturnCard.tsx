// The card a return page shows while it completes a connection: working, connected, or the error
// with the way back to the connections page.
import type { ReactNode } from "react";
import { Link } from "react-router";
import type { Translator } from "../../i18n";

export function ReturnCard({ children }: { children: ReactNode }) {
  return (
    <main className="flex min-h-full items-center justify-center bg-black px-6 py-12 text-white">
      <div className="flex w-full max-w-sm flex-col items-center gap-4 rounded-2xl border border-white/10 bg-zinc-950 px-8 py-10 text-center">
        {children}
      </div>
    </main>
  );
}

export function Working({ text }: { text: string }) {
  return (
    <div role="status" className="flex flex-col items-center gap-4">
      <div aria-hidden="true" className="size-8 animate-spin rounded-full border-2 border-white/20 border-t-white/80" />
      <p className="text-sm text-zinc-300">{text}</p>
    </div>
  );
}

export function Connected({ text, t }: { text: string; t: Translator }) {
  return (
    <div role="status" className="flex flex-col items-center gap-2">
      <span aria-hidden="true" className="text-3xl text-emerald-400">
        ✓
      </span>
      <p className="text-base text-white">{text}</p>
      <p className="text-xs text-zinc-500">{t("redirecting")}</p>
    </div>
  );
}

export function ReturnError({ message, t }: { message: string; t: Translator }) {
  return (
    <>
      <p role="alert" className="text-sm leading-relaxed text-red-300">
        {message}
      </p>
      <Link to="/connect" className="text-sm text-zinc-300 underline hover:text-white">
        {t("backToConnections")}
      </Link>
    </>
  );
}
