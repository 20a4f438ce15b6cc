// The feedback form's field styles.
export const labelClass = "flex flex-col gap-1.5 text-xs uppercase tracking-wider text-zinc-400";
export const fieldClass =
  "rounded-xl border border-white/10 bg-zinc-950 px-3 py-2 text-sm normal-case tracking-normal text-white focus:border-white/30 focus:outline-none";
