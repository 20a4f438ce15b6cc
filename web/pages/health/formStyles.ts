// The look of the health page's small forms.

export const fieldClass =
  "w-full rounded-xl border border-white/10 bg-black px-3 py-2 text-sm text-white placeholder:text-zinc-600 focus:border-white/30 focus:outline-none";
export const saveButtonClass =
  "self-start rounded-full bg-white px-4 py-1.5 text-sm font-medium text-black disabled:cursor-not-allowed disabled:opacity-40";
export const removeButtonClass =
  "text-xs text-zinc-500 opacity-0 transition-opacity hover:text-red-400 focus:opacity-100 group-hover:opacity-100";
