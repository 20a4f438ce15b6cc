// Learning from one exchange: the server extracts entities and weighted relationships, which the
// store keeps as the memory graph.
import { getAccessToken } from "../../api";
import { scheduleContextPush } from "../context";
import { localStore, type EntityInput } from "../store";
import { postJson, successfulAnswer } from "../sync";
import { reportFailure } from "../../logging";
import { isRecord } from "../../decode";

interface PulledRelationship {
  fromId: string;
  toId: string;
  type: string;
  weight?: number;
}

async function applyExtraction(answer: Record<string, unknown>): Promise<void> {
  const deletions = Array.isArray(answer.deletions) ? answer.deletions.filter((id) => typeof id === "string") : [];
  // Deletions first, so that an entity the server replaces in the same answer comes back new.
  await Promise.all(deletions.map((id) => localStore.deleteEntity(id)));
  const { entities, relationships } = answer;
  if (!Array.isArray(entities) || !Array.isArray(relationships)) return;
  await Promise.all([
    ...(entities as EntityInput[]).map((entity) => localStore.upsertEntity(entity)),
    ...(relationships as PulledRelationship[]).map((r) =>
      localStore.addRelationship(r.fromId, r.toId, r.type, r.weight ?? 1),
    ),
  ]);
  await scheduleContextPush();
}

/** Signed in only; never rejects. */
export async function extractMemory(userText: string, replyText: string): Promise<void> {
  try {
    const token = getAccessToken();
    if (!token) return;
    const answer = await successfulAnswer(
      postJson("/api/memory/extract", token, { userMessage: userText, assistantMessage: replyText }),
    );
    if (isRecord(answer)) await applyExtraction(answer);
  } catch (error) {
    reportFailure("memoryLearner: extractMemory", error);
    // Learning is best effort: a turn is complete without it.
  }
}
