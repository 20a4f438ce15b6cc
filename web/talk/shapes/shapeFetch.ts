// The points of a generated shape from the server: from its catalogue when the shape is listed there,
// else made for the name.
import { apiFetch as defaultApiFetch, type FetchLike } from "../../api";
import { isPositions } from "./shapeCache";
import { reportFailure } from "../../logging";

function isListed(catalog: readonly unknown[], name: string): boolean {
  return catalog.some(
    (entry) => typeof entry === "object" && entry !== null && (entry as { name?: unknown }).name === name,
  );
}

async function positionsAt(path: string, apiFetch: FetchLike): Promise<number[] | null> {
  try {
    const answer = await apiFetch(path);
    if (!answer.ok) return null;
    const body: unknown = await answer.json();
    const positions = typeof body === "object" && body !== null ? (body as { positions?: unknown }).positions : null;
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
  apiFetch: FetchLike = defaultApiFetch,
): Promise<number[] | null> {
  const query = `?name=${encodeURIComponent(name)}`;
  const listed = isListed(catalog, name) ? await positionsAt(`/api/shapes/catalog${query}`, apiFetch) : null;
  return listed ?? positionsAt(`/api/shapes/generate${query}`, apiFetch);
}
