// The points of a generated shape from the server: from its catalogue when the shape is listed there,
// else made for the name.
import { apiAnswer as defaultApiAnswer, type ApiAnswerCall } from "../../api";
import { isRecord } from "../../decode";
import { isPositions } from "./shapeCache";
import { reportFailure } from "../../logging";

function isListed(catalog: readonly unknown[], name: string): boolean {
  return catalog.some(
    (entry) => isRecord(entry) && entry.name === name,
  );
}

async function positionsAt(path: string, apiAnswer: ApiAnswerCall): Promise<number[] | null> {
  try {
    const { ok, answer } = await apiAnswer(path);
    const positions = ok && isRecord(answer) ? answer.positions : null;
    return isPositions(positions) ? positions : null;
  } catch (error) {
    reportFailure("shapeFetch: positionsAt", error);
    return null;
  }
}

/** Null when neither address gives positions; failures count as no answer. */
export async function fetchShapePositions(
  name: string,
  catalog: readonly unknown[],
  apiAnswer: ApiAnswerCall = defaultApiAnswer,
): Promise<number[] | null> {
  const query = `?name=${encodeURIComponent(name)}`;
  const listed = isListed(catalog, name) ? await positionsAt(`/api/shapes/catalog${query}`, apiAnswer) : null;
  return listed ?? positionsAt(`/api/shapes/generate${query}`, apiAnswer);
}
