// Holds back the end of a piece while it may still be the start of a tag, so a tag split between two
// pieces is never shown half; anything that can no longer become a tag goes out at once.
import { kTagWords } from "./replyTags";

/** Longer than any tag a reply writes; an open bracket that runs on past it is text. */
export const kLongestTag = 64;

const tagOpenings = kTagWords.map((word) => `[${word}:`);

function canBecomeTag(held: string): boolean {
  if (held.length > kLongestTag) return false;
  const lower = held.toLowerCase();
  return tagOpenings.some((opening) => opening.startsWith(lower) || lower.startsWith(opening));
}

/** Splits text at its last "[" that no "]" follows, when what follows that "[" could still become a tag. */
export function splitTagCarry(text: string): { ready: string; carry: string } {
  const open = text.lastIndexOf("[");
  if (open < 0 || text.indexOf("]", open) >= 0 || !canBecomeTag(text.slice(open))) return { ready: text, carry: "" };
  return { ready: text.slice(0, open), carry: text.slice(open) };
}
