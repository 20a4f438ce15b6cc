// The classes the sign-in forms share, so every field and button of the page looks alike.

export const fieldClass =
  "rounded-xl border border-white/15 bg-white/5 px-4 py-3 text-base text-white placeholder:text-zinc-600 focus:border-white/40 focus:ring-0";

export const labelClass = "flex flex-col gap-2 text-xs font-medium uppercase tracking-wider text-zinc-400";

export const primaryButtonClass =
  "w-full rounded-full bg-white px-5 py-3 text-sm font-medium text-black transition-colors hover:bg-zinc-200 disabled:cursor-not-allowed disabled:opacity-40";

export const quietButtonClass = "text-sm text-zinc-400 underline-offset-4 hover:text-white hover:underline";

export const legalLinkClass = "text-zinc-300 underline underline-offset-2 hover:text-white";
