// Messages per session over the last week: the server's own figure when it has one, else worked out.
import type { AdminStats } from "./adminRecords";

/** One decimal; null when there is nothing to average ("n/a"). */
export function averageTurns(numbers: AdminStats["numbers"]): number | null {
  const perSession = numbers.messages_per_session ?? 0;
  if (perSession > 0) return Math.round(perSession * 10) / 10;
  const sessions = numbers.sessions_7d ?? 0;
  if (sessions > 0) return Math.round(((numbers.messages_7d ?? 0) / sessions) * 10) / 10;
  return null;
}
