// The classes the profile page's fields and buttons share.
export { primaryButtonClass, quietButtonClass } from "../shared";

export const fieldClass =
  "w-full rounded-xl border border-white/15 bg-white/5 px-3 py-2 text-sm text-white placeholder:text-zinc-600 focus:border-white/40 focus:ring-0";

export const labelClass = "flex flex-col gap-1.5 text-xs font-medium text-zinc-400";

export const linkButtonClass = "text-xs text-zinc-400 hover:text-white";

export const sectionHeadingClass = "text-xs font-medium uppercase tracking-wider text-zinc-400";
