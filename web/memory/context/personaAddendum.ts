// The short persona text the server's reflection writes, kept in metadata for the prompts.
import { localStore } from "../store";
import { personaAddendumKey } from "./metadataKeys";

export function getPersonaAddendum(): Promise<string> {
  return localStore.getMeta(personaAddendumKey);
}

export function setPersonaAddendum(text: string): Promise<void> {
  return localStore.setMeta(personaAddendumKey, text);
}
