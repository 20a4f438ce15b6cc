// The server's daily brief for one user: composed from what the stand-in holds of them, so the same
// state and clock give the same brief.
import type { StandinState } from "../store/state";
import type { User } from "../auth/state";

export interface ComposedBrief {
  [key: string]: unknown;
  date: string;
  greeting: string;
  summary: string;
  highlights: { type: string; title: string; body: string; urgent?: boolean }[];
}

function greetingAt(hourUtc: number): string {
  if (hourUtc < 12) return "Good morning";
  if (hourUtc < 18) return "Good afternoon";
  return "Good evening";
}

function counted(count: number, word: string): string {
  return `${count} ${word}${count === 1 ? "" : "s"}`;
}

export function composeBrief(state: StandinState, user: User, nowMs: number): ComposedBrief {
  const now = new Date(nowMs);
  const date = now.toISOString().slice(0, 10);
  const weekAgo = nowMs - 7 * 24 * 3600 * 1000;
  const documents = state.documents.filter((d) => d.userId === user.id);
  const recentTurns = state.conversations.filter((t) => t.userId === user.id && Date.parse(t.turnAt) >= weekAgo);
  const name = user.firstName.trim();
  const newest = documents.reduce<(typeof documents)[number] | undefined>(
    (best, d) => (best === undefined || d.createdAt > best.createdAt ? d : best),
    undefined,
  );
  return {
    date,
    greeting: name === "" ? greetingAt(now.getUTCHours()) : `${greetingAt(now.getUTCHours())}, ${name}`,
    summary:
      `This week you had ${counted(recentTurns.length, "conversation")} with Quvo and keep ` +
      `${counted(documents.length, "document")}. This brief comes from the local Quvo stand-in server.`,
    highlights: [
      {
        type: "mission",
        title: "Community garden clean-up",
        body: "Two volunteers are still needed this Saturday.",
      },
      {
        type: "health",
        title: "Take a 20-minute walk",
        body: "A short walk after lunch keeps your step goal on track.",
      },
      newest
        ? { type: "news", title: `Latest document: ${newest.title}`, body: "Open Documents to continue it." }
        : { type: "news", title: "Nothing new from your documents", body: "Ask Quvo to draft one during a conversation." },
    ],
  };
}
