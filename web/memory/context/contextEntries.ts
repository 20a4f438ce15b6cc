// The memory context as named entries, the form it travels in between devices by way of the server.
import type { Embedding, Entity, Relationship } from "../store";

export interface ContextEntry {
  key: string;
  value: string;
}

/** Metadata texts that travel as they are, the newest winning on pull. */
export const profileSectionKeys = [
  "profile_skills",
  "profile_career_goals",
  "profile_health_goals",
  "profile_education",
  "profile_identity",
] as const;

export const pushedEmbeddings = 100;

export interface MemorySnapshot {
  profile: string;
  entities: Entity[];
  relationships: Relationship[];
  personaAddendum: string;
  embeddings: Embedding[];
  sections: Record<(typeof profileSectionKeys)[number], string>;
}

const isWorthSending = (value: string) => value !== "" && value !== "[]" && value !== "{}";

/** In the fixed order of keys; entries without content are left out. */
export function contextEntries(snapshot: MemorySnapshot): ContextEntry[] {
  // A text that cannot be opened reads as "" and must not travel as if it were the text.
  const newest = snapshot.embeddings
    .filter((embedding) => !embedding.unreadable)
    .sort((a, b) => b.createdAt - a.createdAt)
    .slice(0, pushedEmbeddings);
  const entities = snapshot.entities.map(({ id, type, name, confidence, createdAt }) => ({
    id,
    type,
    name,
    confidence,
    createdAt,
  }));
  const relationships = snapshot.relationships.map(({ key, fromId, toId, type, weight, updatedAt }) => ({
    key,
    fromId,
    toId,
    type,
    weight,
    updatedAt,
  }));
  const embeddings = newest.map(({ id, text, vector, createdAt }) => ({ id, text, vector, createdAt }));
  const entries: ContextEntry[] = [
    { key: "profile", value: snapshot.profile === "" ? "{}" : snapshot.profile },
    { key: "entities", value: JSON.stringify(entities) },
    { key: "relationships", value: JSON.stringify(relationships) },
    { key: "persona_addendum", value: snapshot.personaAddendum },
    { key: "embeddings", value: JSON.stringify(embeddings) },
    ...profileSectionKeys.map((key) => ({ key, value: snapshot.sections[key] })),
  ];
  return entries.filter((entry) => isWorthSending(entry.value));
}
