// A finished turn's entry for later recall: the exchange embedded and stored under the turn's id.
import { scheduleContextPush } from "../context";
import { embedText } from "./embeddingsClient";
import { localStore } from "../store";

/** Without a model the vector is empty: the turn is kept but never recalled. */
export async function embedTurn(turnId: string, userText: string, replyText: string): Promise<void> {
  const text = `${userText}\n${replyText}`;
  await localStore.upsertEmbedding(turnId, text, await embedText(text));
  await scheduleContextPush();
}
