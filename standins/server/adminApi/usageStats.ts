// "/admin/stats": the staff's usage figures from what the stand-in holds, with a seeded prior week
// and seeded model and tool rows standing in for traffic a local server never sees.
import type { Services } from "../services";
import { hasEvent, isChatStart, isCtaClick, kDayMs, sessionsSince } from "./sessionActivity";

const kPriorWeek = { active_users_7d_prev: 4, sessions_7d_prev: 38, messages_per_session_prev: 3.6 };

const kSeededModels = [
  { provider: "anthropic", model: "claude-sonnet-4-5", count: 412 },
  { provider: "google", model: "gemini-2.5-flash", count: 187 },
  { provider: "anthropic", model: "claude-haiku-4-5", count: 96 },
  { provider: "openrouter", model: "meta-llama/llama-3.3-70b-instruct", count: 41 },
];

const kSeededTools = [
  { tool: "web_search", count: 128 },
  { tool: "create_document", count: 57 },
  { tool: "set_reminder", count: 33 },
  { tool: "read_calendar", count: 12 },
];

function counted<T>(items: readonly T[], keyOf: (item: T) => string): Map<string, number> {
  const counts = new Map<string, number>();
  for (const item of items) counts.set(keyOf(item), (counts.get(keyOf(item)) ?? 0) + 1);
  return counts;
}

function startOfUtcDay(ms: number): number {
  return Math.floor(ms / kDayMs) * kDayMs;
}

// Replies the page asked of no named model came from the stand-in's own canned writer.
function modelUsage(services: Services, weekStart: number) {
  const replies = services.state.talkReplies.filter((reply) => Date.parse(reply.repliedAt) >= weekStart);
  const rows = kSeededModels.map((row) => ({ ...row }));
  for (const reply of replies) {
    const provider = reply.provider ?? "standin";
    const model = reply.model ?? "canned-reply";
    const row = rows.find((candidate) => candidate.provider === provider && candidate.model === model);
    if (row) row.count += 1;
    else rows.push({ provider, model, count: 1 });
  }
  return rows;
}

export function usageStats(services: Services) {
  const { state } = services;
  const now = services.clock.now();
  const weekStart = now - 7 * kDayMs;
  const todayStart = startOfUtcDay(now);
  const isSince = (time: string, start: number) => Date.parse(time) >= start;

  const sessions = sessionsSince(state.events, weekStart);
  const sessionsToday = sessions.filter((session) => isSince(session.lastSeen, todayStart));
  const identified = sessions.filter((session) => session.userIds.size > 0);
  const weekEvents = state.events.filter((event) => isSince(event.receivedAt, weekStart));
  const activeUsers = new Set([
    ...weekEvents.flatMap((event) => (event.userId === null ? [] : [event.userId])),
    ...state.devices.filter((device) => isSince(device.lastSeenAt, weekStart)).map((device) => device.userId),
  ]);
  const messages7d = state.talkReplies.filter((reply) => isSince(reply.repliedAt, weekStart)).length;
  const messagesToday = state.talkReplies.filter((reply) => isSince(reply.repliedAt, todayStart)).length;
  const usersWeek = state.users.filter((user) => isSince(user.createdAt, weekStart)).length;
  const topEvents = [...counted(weekEvents, (event) => event.name)]
    .map(([name, count]) => ({ name, count }))
    .sort((a, b) => b.count - a.count || a.name.localeCompare(b.name))
    .slice(0, 10);

  return {
    users_total: state.users.length,
    users_7d: usersWeek,
    active_users_7d: activeUsers.size,
    sessions_today: sessionsToday.length,
    sessions_7d: sessions.length,
    messages_today: messagesToday,
    messages_7d: messages7d,
    messages_per_session: sessions.length > 0 ? Math.round((messages7d / sessions.length) * 10) / 10 : 0,
    chat_started_today: weekEvents.filter((event) => isChatStart(event.name) && isSince(event.receivedAt, todayStart)).length,
    identified_sessions_7d: identified.length,
    anonymous_sessions_7d: sessions.length - identified.length,
    conversations_total: state.conversations.length,
    documents_total: state.documents.length,
    drip_sent_today: 0,
    top_events_7d: topEvents,
    tool_usage_7d: kSeededTools,
    web_to_app_funnel: [
      { step: "visited", count: sessions.length },
      { step: "chat_started", count: sessions.filter((session) => hasEvent(session, isChatStart)).length },
      { step: "cta_clicked", count: sessions.filter((session) => hasEvent(session, isCtaClick)).length },
      { step: "signed_up", count: usersWeek },
    ],
    model_usage_7d: modelUsage(services, weekStart),
    ...kPriorWeek,
  };
}
