// How far away a due time is, rounded step by step: minutes, then hours, then days.

export type DuePhrase =
  | { unit: "now" }
  | { unit: "minutes" | "hours" | "days"; n: number }
  | { unit: "tomorrow" };

export function formatDueIn(dueAtMs: number, nowMs: number): DuePhrase {
  const ahead = dueAtMs - nowMs;
  if (ahead <= 0) return { unit: "now" };
  const minutes = Math.round(ahead / 60_000);
  if (minutes < 60) return { unit: "minutes", n: Math.max(1, minutes) };
  const hours = Math.round(minutes / 60);
  if (hours < 24) return { unit: "hours", n: hours };
  const days = Math.round(hours / 24);
  return days === 1 ? { unit: "tomorrow" } : { unit: "days", n: days };
}
