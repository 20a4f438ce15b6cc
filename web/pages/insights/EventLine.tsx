// One activity event: its icon, its label and how long ago it happened.
import { kUnreadableDate, type Translator } from "../../i18n";
import { elapsedSinceTime } from "../shared";
import { eventIcon, eventLabel } from "./eventTypes";
import type { ActivityEvent } from "./insightRecords";

export function eventAge(t: Translator, createdAt: string, nowMs: number): string {
  const elapsed = elapsedSinceTime(createdAt, nowMs);
  if (elapsed === null) return kUnreadableDate;
  return elapsed.unit === "seconds" ? t("age.justNow") : t(`age.${elapsed.unit}`, { value: elapsed.value });
}

export function EventLine({ event, t }: { event: ActivityEvent; t: Translator }) {
  return (
    <li className="flex items-center gap-3 py-2 text-sm">
      <span aria-hidden="true" className="w-6 text-center">
        {eventIcon(event.event_type)}
      </span>
      <span className="flex-1 text-zinc-200">{eventLabel(t, event.event_type)}</span>
      <span className="text-xs text-zinc-500">{eventAge(t, event.created_at, Date.now())}</span>
    </li>
  );
}
