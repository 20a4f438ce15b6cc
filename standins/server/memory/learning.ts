// What the stand-in "learns" from talk, by plain rules: capitalised names as entities, and a word count as reflection.

export interface Entity {
  id: string;
  type: string;
  name: string;
  confidence: number;
}

export interface Relationship {
  fromId: string;
  toId: string;
  type: string;
  weight: number;
}

export interface Extraction {
  entities: Entity[];
  relationships: Relationship[];
  deletions: string[];
}

const kMaxEntities = 8;
const kNotNames = new Set(["I", "I'm", "I've", "I'll", "I'd", "OK"]);

function entityId(name: string): string {
  return `ent-${name.toLowerCase().replace(/[^\p{L}\p{N}]+/gu, "-")}`;
}

// Runs of capitalised words that do not open a sentence: "I met Anna Berg in Paris" gives Anna Berg, Paris.
function namesIn(text: string): string[] {
  const names: string[] = [];
  for (const sentence of text.split(/[.!?]+\s*/)) {
    const words = sentence.match(/[\p{L}][\p{L}'-]*/gu) ?? [];
    let run: string[] = [];
    words.forEach((word, index) => {
      const isName = index > 0 && /^\p{Lu}/u.test(word) && !kNotNames.has(word);
      if (isName) run.push(word);
      if ((!isName || index === words.length - 1) && run.length > 0) {
        names.push(run.join(" "));
        run = [];
      }
    });
  }
  return names;
}

export function extract(userMessage: string): Extraction {
  const forgotten = [...userMessage.matchAll(/\bforget (?:about )?(\p{Lu}[\p{L}'-]*(?: \p{Lu}[\p{L}'-]*)*)/gu)].map(
    (match) => entityId(match[1] ?? ""),
  );
  const entities: Entity[] = [];
  for (const name of namesIn(userMessage)) {
    const id = entityId(name);
    if (forgotten.includes(id) || entities.some((entity) => entity.id === id)) continue;
    if (entities.length < kMaxEntities) entities.push({ id, type: "name", name, confidence: 0.7 });
  }
  const relationships = entities.slice(1).map((entity, index) => ({
    fromId: entities[index]!.id,
    toId: entity.id,
    type: "mentioned_with",
    weight: 1,
  }));
  return { entities, relationships, deletions: [...new Set(forgotten)] };
}

export function reflect(userMessages: string[]): string {
  if (userMessages.length === 0) return "";
  const counts = new Map<string, number>();
  for (const message of userMessages) {
    for (const word of message.toLowerCase().match(/\p{L}{5,}/gu) ?? []) {
      counts.set(word, (counts.get(word) ?? 0) + 1);
    }
  }
  const [top] = [...counts].sort(([a, x], [b, y]) => y - x || a.localeCompare(b));
  const turns = `${userMessages.length} recent ${userMessages.length === 1 ? "turn" : "turns"}`;
  return top
    ? `(From the local stand-in) In ${turns} the user said "${top[0]}" most often.`
    : `(From the local stand-in) The user has had ${turns}.`;
}
