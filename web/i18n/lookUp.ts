// Finding what stands at a dotted key inside a namespace's texts.
import type { TextGroup, TextValue } from "./texts";

function isGroup(value: TextValue | undefined): value is TextGroup {
  return typeof value === "object" && !Array.isArray(value);
}

// Own members only: a key such as "constructor" must not reach into the prototype.
export function lookUp(texts: TextGroup, key: string): TextValue | undefined {
  let at: TextValue | undefined = texts;
  for (const part of key.split(".")) {
    if (!isGroup(at) || !Object.hasOwn(at, part)) return undefined;
    at = at[part];
  }
  return at;
}
