// The tints of the insights page's chips.

export const categoryTint: Readonly<Record<string, string>> = {
  community: "bg-violet-400/15 text-violet-300",
  health: "bg-emerald-400/15 text-emerald-300",
  education: "bg-sky-400/15 text-sky-300",
  economic: "bg-amber-400/15 text-amber-300",
  career: "bg-indigo-400/15 text-indigo-300",
  wellness: "bg-pink-400/15 text-pink-300",
};

export const priorityTint: Readonly<Record<string, string>> = {
  low: "bg-white/10 text-zinc-300",
  medium: "bg-sky-400/15 text-sky-300",
  high: "bg-amber-400/15 text-amber-300",
  critical: "bg-red-400/15 text-red-300",
};

export const neutralTint = "bg-white/10 text-zinc-300";
export const chipClass = "rounded-full px-2 py-0.5 text-[11px]";

export const recommendationTint: Readonly<Record<string, string>> = Object.fromEntries(
  ["mission", "skill", "goal", "health", "education", "career", "community", "wellness"].map((type) => [type, neutralTint]),
);
