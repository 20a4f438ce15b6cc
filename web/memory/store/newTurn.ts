// A turn as both back ends store it: texts sealed; a new one's id from the session and the time.
import { sealText } from "../cipher";
import { timedId } from "./ids";
import type { Turn } from "./records";

export async function sealedTurn(turn: Omit<Turn, "unreadable">): Promise<Turn> {
  const [userMessage, assistantMessage] = await Promise.all([
    sealText(turn.userMessage),
    sealText(turn.assistantMessage),
  ]);
  return { id: turn.id, sessionId: turn.sessionId, userMessage, assistantMessage, createdAt: turn.createdAt };
}

export async function newTurn(
  sessionId: string,
  userText: string,
  replyText: string,
  createdAt: number,
): Promise<Turn> {
  const id = timedId(sessionId, createdAt);
  return sealedTurn({ id, sessionId, userMessage: userText, assistantMessage: replyText, createdAt });
}
