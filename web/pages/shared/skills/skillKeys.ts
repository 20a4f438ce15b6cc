// Translation keys of the skills: "skill_" and the name in lower case with every run of other
// characters turned into "_". Made once over all entries in taxonomy order: a repeated name keeps its
// first key, and a different name that would land on a key already taken gets "_2", "_3", ...
import { SKILL_CATEGORIES } from "./skillTaxonomy";

export function baseSkillKey(name: string): string {
  const slug = name
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "_")
    .replace(/^_+|_+$/g, "");
  return `skill_${slug}`;
}

export function skillKeysFor(names: readonly string[]): ReadonlyMap<string, string> {
  const keyOfName = new Map<string, string>();
  const taken = new Set<string>();
  for (const name of names) {
    if (keyOfName.has(name)) continue;
    const base = baseSkillKey(name);
    let key = base;
    for (let suffix = 2; taken.has(key); suffix++) key = `${base}_${suffix}`;
    taken.add(key);
    keyOfName.set(name, key);
  }
  return keyOfName;
}

export const skillKeys: ReadonlyMap<string, string> = skillKeysFor(SKILL_CATEGORIES.flatMap((category) => category.children));
