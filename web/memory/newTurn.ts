// A turn as both back ends store it: texts sealed (both at once), id from the session and the time.
import { sealText } from "./atRestCipher";
import { timedId } from "./ids";
import type { Turn } from "./records";

export async function newTurn(
  sessionId: string,
  userText: string,
  replyText: string,
  createdAt: number,
): Promise<Turn> {
  const [userMessage, assistantMessage] = await Promise.all([sealText(userText), sealText(replyText)]);
  return { id: timedId(sessionId, createdAt), sessionId, userMessage, assistantMessage, createdAt };
}
