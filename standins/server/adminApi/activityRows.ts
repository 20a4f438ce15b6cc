// The staff's lists: registered users, the last week's sessions and the most recent events.
import type { Services } from "../services";
import { hasEvent, isChatStart, isCtaClick, isMessage, kDayMs, sessionsSince } from "./sessionActivity";

const kRecentEvents = 200;

function latest(times: readonly string[]): string | null {
  return times.reduce<string | null>((best, time) => (best === null || time > best ? time : best), null);
}

export function userRows(services: Services) {
  const { state } = services;
  // Newest first; the stable sort keeps later sign-ups ahead of earlier ones made in the same instant.
  return [...state.users]
    .reverse()
    .map((user) => {
      const devices = state.devices.filter((device) => device.userId === user.id);
      const events = state.events.filter((event) => event.userId === user.id);
      const sessions = new Set(events.map((event) => event.sessionId).filter((id) => id !== null));
      const replies = state.talkReplies.filter((reply) => reply.userId === user.id);
      return {
        id: user.id,
        email: user.email,
        created_at: user.createdAt,
        message_count: replies.length,
        session_count: sessions.size,
        last_seen: latest([...devices.map((d) => d.lastSeenAt), ...events.map((e) => e.receivedAt), ...replies.map((r) => r.repliedAt)]),
        device_count: devices.length,
      };
    })
    .sort((a, b) => b.created_at.localeCompare(a.created_at));
}

export function sessionRows(services: Services) {
  return sessionsSince(services.state.events, services.clock.now() - 7 * kDayMs).map((session) => ({
    session_id: session.sessionId,
    first_seen: session.firstSeen,
    last_seen: session.lastSeen,
    message_count: session.events.filter((event) => isMessage(event.name)).length,
    chat_started: hasEvent(session, isChatStart),
    cta_clicked: hasEvent(session, isCtaClick),
    is_identified: session.userIds.size > 0,
  }));
}

// Received events carry no id of their own; their place in the kept list serves, newest first.
export function eventRows(services: Services) {
  const events = services.state.events;
  return events
    .map((event, index) => ({
      id: index + 1,
      created_at: event.receivedAt,
      name: event.name,
      session_id: event.sessionId,
      user_id: event.userId,
      properties: event.properties,
    }))
    .reverse()
    .slice(0, kRecentEvents);
}
