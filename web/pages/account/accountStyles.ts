// The classes the account page's fields, lines and buttons share.
export { primaryButtonClass, quietButtonClass } from "../shared";

export const fieldClass =
  "w-full rounded-xl border border-white/15 bg-white/5 px-4 py-2.5 text-sm text-white placeholder:text-zinc-600 focus:border-white/40 focus:ring-0";

export const linkButtonClass = "text-sm text-zinc-400 underline-offset-4 hover:text-white hover:underline disabled:opacity-40";

export const noteClass = "text-sm leading-relaxed text-zinc-400";

export const successClass = "text-sm text-emerald-400";

export const errorClass = "text-sm text-red-400";
