// The classes the account page's fields and buttons share.

export const fieldClass =
  "w-full rounded-xl border border-white/15 bg-white/5 px-4 py-2.5 text-sm text-white placeholder:text-zinc-600 focus:border-white/40 focus:ring-0";

export const primaryButtonClass =
  "rounded-full bg-white px-4 py-2 text-sm font-medium text-black transition-colors hover:bg-zinc-200 disabled:cursor-not-allowed disabled:opacity-40";

export const quietButtonClass =
  "rounded-full border border-white/15 px-4 py-2 text-sm text-zinc-300 transition-colors hover:border-white/40 hover:text-white disabled:cursor-not-allowed disabled:opacity-40";

export const linkButtonClass = "text-sm text-zinc-400 underline-offset-4 hover:text-white hover:underline disabled:opacity-40";

export const noteClass = "text-sm leading-relaxed text-zinc-400";

export const successClass = "text-sm text-emerald-400";

export const errorClass = "text-sm text-red-400";
