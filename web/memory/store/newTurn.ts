// A new turn as both back ends store it: its id from the session and the time, texts as given.
import { timedId } from "./ids";
import type { Turn } from "./records";

export function newTurn(sessionId: string, userText: string, replyText: string, createdAt: number): Turn {
  const id = timedId(sessionId, createdAt);
  return { id, sessionId, userMessage: userText, assistantMessage: replyText, createdAt };
}
