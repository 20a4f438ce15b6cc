// The permit forms' field styles.
export const fieldClass =
  "w-full rounded-xl border border-white/10 bg-black px-3 py-2 text-sm text-white placeholder:text-zinc-600 focus:border-white/30 focus:outline-none";
export const primaryButtonClass =
  "rounded-full bg-white px-5 py-2 text-sm font-medium text-black transition-colors hover:bg-zinc-200 disabled:opacity-40";
