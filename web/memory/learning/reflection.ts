// Every tenth finished turn, the server reflects over the last twenty and answers a persona addendum.
import { getAccessToken } from "../../api";
import { scheduleContextPush, setPersonaAddendum } from "../context";
import { localStore, serialized } from "../store";
import { postJson, successfulAnswer } from "../sync";
import { reportDropped } from "../../logging";
import { isRecord } from "../../decode";

const countKey = "reflection_count";
const turnsPerReflection = 10;
const reflectedTurns = 20;

async function reflect(token: string): Promise<void> {
  // A turn whose texts cannot be opened would reach the server as an empty exchange.
  const turns = (await localStore.newestTurns(reflectedTurns))
    .filter((turn) => !turn.unreadable)
    .map(({ id, sessionId, userMessage, assistantMessage, createdAt }) => ({
      id,
      sessionId,
      userMessage,
      assistantMessage,
      createdAt,
    }));
  const answer = await successfulAnswer(postJson("/api/memory/reflect", token, { turns }));
  if (!isRecord(answer) || typeof answer.personaAddendum !== "string" || answer.personaAddendum === "") return;
  await setPersonaAddendum(answer.personaAddendum);
  await scheduleContextPush();
}

// One count at a time: turns finishing close together must not read the same count.
const countTurn = serialized(async () => {
  const count = (Number.parseInt(await localStore.getMeta(countKey), 10) || 0) + 1;
  await localStore.setMeta(countKey, String(count));
  if (count < turnsPerReflection) return;
  // Reset also when signed out: the count measures turns, not reflections sent.
  await localStore.setMeta(countKey, "0");
  const token = getAccessToken();
  if (token) await reflect(token);
});

/** Counts one finished turn and reflects on every tenth; never rejects. */
export async function reflectIfDue(): Promise<void> {
  await countTurn().catch(reportDropped("reflection: countTurn"));
}
