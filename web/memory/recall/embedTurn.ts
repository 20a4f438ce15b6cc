// A finished turn's entry for later recall: the exchange embedded and stored under the turn's id.
import { scheduleContextPush } from "../context";
import { embedText } from "./embeddingsClient";
import { localStore, type TurnWrites } from "../store";

/**
 * Without a model the vector is empty: the turn is kept but never recalled. Written through the turn's
 * own writes where given (those of the account it began under).
 */
export async function embedTurn(
  turnId: string,
  userText: string,
  replyText: string,
  writes: TurnWrites = localStore,
): Promise<void> {
  const text = `${userText}\n${replyText}`;
  await writes.upsertEmbedding(turnId, text, await embedText(text));
  await scheduleContextPush();
}
