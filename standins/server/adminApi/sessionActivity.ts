// The visits the stand-in has seen: received usage events grouped by their session id.
import type { UsageEvent } from "../analytics/state";

export interface SessionActivity {
  sessionId: string;
  firstSeen: string;
  lastSeen: string;
  events: UsageEvent[];
  userIds: Set<string>;
}

export const kDayMs = 86_400_000;

/** Sessions seen since `sinceMs`, the latest first; events without a session id belong to none. */
export function sessionsSince(events: readonly UsageEvent[], sinceMs: number): SessionActivity[] {
  const sessions = new Map<string, SessionActivity>();
  for (const event of events) {
    if (event.sessionId === null || Date.parse(event.receivedAt) < sinceMs) continue;
    let session = sessions.get(event.sessionId);
    if (!session) {
      session = { sessionId: event.sessionId, firstSeen: event.receivedAt, lastSeen: event.receivedAt, events: [], userIds: new Set() };
      sessions.set(event.sessionId, session);
    }
    session.events.push(event);
    if (event.receivedAt < session.firstSeen) session.firstSeen = event.receivedAt;
    if (event.receivedAt > session.lastSeen) session.lastSeen = event.receivedAt;
    if (event.userId !== null) session.userIds.add(event.userId);
  }
  return [...sessions.values()].sort((a, b) => b.lastSeen.localeCompare(a.lastSeen));
}

export function hasEvent(session: SessionActivity, isWanted: (name: string) => boolean): boolean {
  return session.events.some((event) => isWanted(event.name));
}

export const isChatStart = (name: string) => name === "chat_started";
export const isCtaClick = (name: string) => name.startsWith("cta_");
export const isMessage = (name: string) => name === "message_sent";
