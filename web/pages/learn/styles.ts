// The class names the Learn page's panels, buttons and fields share.

export const panel = "rounded-2xl border border-white/10 bg-zinc-950 p-5";
export const primaryButton =
  "rounded-full bg-white px-4 py-2 text-sm font-medium text-black transition-colors hover:bg-zinc-200 disabled:cursor-not-allowed disabled:opacity-40";
export const quietButton =
  "rounded-full border border-white/15 px-3 py-1.5 text-xs text-zinc-300 transition-colors hover:border-white/30 hover:text-white disabled:cursor-not-allowed disabled:opacity-40";
export const field =
  "w-full rounded-xl border border-white/10 bg-black px-3 py-2 text-sm text-white placeholder:text-zinc-600 focus:border-white/30 focus:outline-none disabled:opacity-50";
export const label = "mb-1 block text-xs font-medium uppercase tracking-wider text-zinc-500";
export const errorText = "text-sm text-red-400";
export const noteText = "text-sm text-zinc-400";
