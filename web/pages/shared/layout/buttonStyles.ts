// The two button looks the pages' forms and dialogs share: the white main action and the quiet one.

export const primaryButtonClass =
  "rounded-full bg-white px-4 py-2 text-sm font-medium text-black transition-colors hover:bg-zinc-200 disabled:cursor-not-allowed disabled:opacity-40";

export const quietButtonClass =
  "rounded-full border border-white/15 px-4 py-2 text-sm text-zinc-300 transition-colors hover:border-white/40 hover:text-white disabled:cursor-not-allowed disabled:opacity-40";
