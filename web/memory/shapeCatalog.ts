// The orb shape catalogue the server offers, cached in metadata for an hour; each talk request names it.
import { localStore } from "./store";
import { getWithBearer, successfulAnswer } from "./sync";
import { reportFailure } from "../logging";
import { isRecord, parseRecordList } from "../decode";
import { writeStoredJson } from "../storage";

const catalogKey = "shape_catalog";
const fetchedAtKey = "shape_catalog_ts";
const freshForMs = 3_600_000;

/** As the server gives them; the talk loop reads their `name`. */
export type Shape = Record<string, unknown>;

/** Fetches the catalogue unless the cached one is less than an hour old; failures keep the cache. */
export async function refreshShapeCatalog(token: string, now = Date.now): Promise<void> {
  try {
    const fetchedAt = await localStore.getMeta(fetchedAtKey);
    if (fetchedAt !== "" && now() - Number(fetchedAt) < freshForMs) return;
    const answer = await successfulAnswer(getWithBearer("/api/shapes/catalog", token));
    if (!isRecord(answer) || !Array.isArray(answer.shapes)) return;
    await writeStoredJson(localStore, catalogKey, answer.shapes);
    await localStore.setMeta(fetchedAtKey, String(now()));
  } catch (error) {
    reportFailure("shapeCatalog: refreshShapeCatalog", error);
    // The cached catalogue, or none, serves until the next refresh.
  }
}

export async function readShapeCatalog(): Promise<Shape[]> {
  try {
    return parseRecordList(await localStore.getMeta(catalogKey), "shapeCatalog: readShapeCatalog");
  } catch (error) {
    reportFailure("shapeCatalog: readShapeCatalog", error);
    return [];
  }
}
