// The small coloured labels of missions: status, difficulty, enrolment and community status.

const tones = {
  green: "bg-emerald-500/15 text-emerald-300",
  blue: "bg-sky-500/15 text-sky-300",
  amber: "bg-amber-500/15 text-amber-300",
  grey: "bg-zinc-500/20 text-zinc-300",
  red: "bg-red-500/15 text-red-300",
  violet: "bg-violet-500/15 text-violet-300",
} as const;

export type Tone = keyof typeof tones;

const statusTones: Record<string, Tone> = { active: "green", completed: "blue", paused: "amber", cancelled: "grey" };
const difficultyTones: Record<string, Tone> = { beginner: "green", intermediate: "amber", advanced: "red", expert: "violet" };

export function statusTone(status: string | undefined): Tone {
  return statusTones[status ?? ""] ?? "grey";
}

export function difficultyTone(level: string | undefined): Tone {
  return difficultyTones[level ?? ""] ?? "grey";
}

/** Stored values are shown as they are, with a capital first letter. */
export function capitalised(text: string | undefined): string {
  return text ? text.charAt(0).toUpperCase() + text.slice(1) : "";
}

export function Badge({ tone, children }: { tone: Tone; children: string }) {
  if (children === "") return null;
  return <span className={`rounded-full px-2 py-0.5 text-[11px] font-medium ${tones[tone]}`}>{children}</span>;
}
