// Holds back the end of a reply while it may still be the start of a tag, so a tag split between two
// pieces is never shown half; anything that can no longer become a tag goes out at once.
import { kTagWords } from "./replyTags";

const tagOpenings = kTagWords.map((word) => `[${word}:`);

// "[emo" may still become "[emotion:…]", and "[emotion:…" may still close; "[1" or "[as" never will.
function canBecomeTag(held: string): boolean {
  const lower = held.toLowerCase();
  return tagOpenings.some((opening) => opening.startsWith(lower) || lower.startsWith(opening));
}

/**
 * Splits text at the first "[" from which a tag may still be in progress: no "]" follows it and what
 * follows could still be a tag. The first such "[", not the last, so a bracket inside an open tag
 * ("[emotion:[jo") cannot let the tag's start go out before its end arrives.
 */
export function splitTagCarry(text: string): { ready: string; carry: string } {
  for (let open = text.indexOf("[", text.lastIndexOf("]") + 1); open >= 0; open = text.indexOf("[", open + 1)) {
    if (canBecomeTag(text.slice(open))) return { ready: text.slice(0, open), carry: text.slice(open) };
  }
  return { ready: text, carry: "" };
}
