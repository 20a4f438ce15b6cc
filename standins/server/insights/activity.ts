// A user's recorded usage events as the activity list reads them, and this month's counts.
import type { StandinState } from "../store/state";
import type { User } from "../auth/state";

export interface ActivityEvent {
  id: string;
  event_type: string;
  created_at: string;
}

// Events are only ever appended, so a position in the kept list is a stable id until the list is capped.
export function recentEvents(state: StandinState, user: User, limit: number): ActivityEvent[] {
  return state.events
    .map((event, index) => ({ event, index }))
    .filter(({ event }) => event.userId === user.id)
    .sort((a, b) => b.event.receivedAt.localeCompare(a.event.receivedAt) || b.index - a.index)
    .slice(0, limit)
    .map(({ event, index }) => ({ id: `evt-${index + 1}`, event_type: event.name, created_at: event.receivedAt }));
}

// A conversation here is one exchange, as the app counts them (one stored turn a reply): the talk
// replies the server streamed to the user this month, not the sessions the user started.
export function monthStats(state: StandinState, user: User, nowMs: number): { conversations: number; tools_used: number } {
  const month = new Date(nowMs).toISOString().slice(0, 7);
  const inMonth = (iso: string) => iso.slice(0, 7) === month;
  return {
    conversations: state.talkReplies.filter((reply) => reply.userId === user.id && inMonth(reply.repliedAt)).length,
    tools_used: state.events.filter((e) => e.userId === user.id && inMonth(e.receivedAt) && e.name === "tool_used").length,
  };
}
