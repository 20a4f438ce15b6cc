// Gathers what the graph is drawn from: the other devices' memory first when signed in, then the
// profile, entities, relationships, newest turns and persona note of the local store.
import { getAccessToken } from "../../api";
import { getPersonaAddendum, getProfile, localStore, pullMemoryContext } from "../../memory";
import type { GraphSources } from "./buildGraph";
import { reportFailure } from "../../logging";

const kTurnsRead = 100;

export async function loadGraphSources(): Promise<GraphSources> {
  const token = getAccessToken();
  if (token !== null) {
    try {
      await pullMemoryContext(token);
    } catch (error) {
      reportFailure("loadGraphSources: loadGraphSources", error);
      // The device's own memory is still worth mapping when the server cannot be reached.
    }
  }
  const [profile, entities, relationships, turns, persona] = await Promise.all([
    getProfile(),
    localStore.allEntities(),
    localStore.allRelationships(),
    localStore.newestTurns(kTurnsRead),
    getPersonaAddendum(),
  ]);
  // Another account's turns on this device are sealed from this one: they are not this person's to count.
  const turnCount = turns.filter((turn) => turn.unreadable !== true).length;
  return { profile, entities, relationships, turnCount, persona };
}
