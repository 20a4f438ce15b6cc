// The inline tags a reply writes for the orb — "[shape:X]", "[emotion:X]", "[anim:X]" — and their removal
// from everything the user sees or hears.
import { builtInShape } from "../shapes";
import { singularize } from "../shapes";

export type TagEffect =
  | { kind: "shape"; builtIn: string }
  | { kind: "generatedShape"; name: string }
  | { kind: "emotion"; name: string }
  | { kind: "animation"; name: string | null };

export const kTagWords = ["shape", "emotion", "anim"] as const;

const completeTag = /\[(?:shape|anim|emotion):[^\]]*\]/gi;
const trailingOpenTag = /\[(?:shape|anim|emotion):[\s\S]*$/i;
const anyTag = /\[(shape|anim|emotion):([^\]]*)\]/gi;
const shapeName = /^[\p{L}\p{Nd}_\s]+$/u;
const keepsShapeName = /[\p{L}\p{Nd}_,]/u;
const animationStops = new Set(["none", "stop", "off"]);

/** Runs of spaces or tabs become one space, and spaces before , . ; : ! ? go. */
export function tidySpacing(text: string): string {
  return text.replace(/[ \t]{2,}/g, " ").replace(/ +(?=[,.;:!?])/g, "");
}

/** Removes complete tags only, then tidies the spacing: for text whose open end has been dealt with. */
export function stripClosedTags(text: string): string {
  return tidySpacing(text.replace(completeTag, ""));
}

/** Removes complete tags and one left open at the end, then tidies the spacing. */
export function stripReplyTags(text: string): string;
export function stripReplyTags(text: string | null | undefined): string | null | undefined;
export function stripReplyTags(text: string | null | undefined): string | null | undefined {
  if (!text) return text;
  // Closed tags first: an opening found before them would otherwise swallow the rest of the text.
  return tidySpacing(text.replace(completeTag, "").replace(trailingOpenTag, ""));
}

/** "Tornado  Sphere" → "tornado_sphere". */
function tagName(raw: string): string {
  return raw.trim().toLowerCase().replace(/\s+/g, "_");
}

// A name of white space only names nothing, so it changes nothing.
function shapeEffect(raw: string): TagEffect | null {
  const name = singularize(tagName(raw));
  if (name === "") return null;
  const builtIn = builtInShape(name);
  return builtIn === undefined ? { kind: "generatedShape", name } : { kind: "shape", builtIn };
}

const kindOrder: Record<TagEffect["kind"], number> = { shape: 0, generatedShape: 0, emotion: 1, animation: 2 };

function tagEffect(word: string, raw: string, isAnimation: (name: string) => boolean): TagEffect | null {
  if (word === "shape") return shapeName.test(raw) ? shapeEffect(raw) : null;
  if (raw === "") return null;
  if (word === "emotion") return { kind: "emotion", name: raw.trim().toLowerCase() };
  const name = tagName(raw);
  if (animationStops.has(name)) return { kind: "animation", name: null };
  return isAnimation(name) ? { kind: "animation", name } : null;
}

/**
 * Takes the orb's tags out of one piece of reply text in one left-to-right pass, so a tag is read the
 * same whether it arrives whole or in parts: in "[emotion:[joy]" the first "[" opens the tag and the
 * inner one is part of its name. The effects come shapes first, then emotions, then animations.
 * A shape named right after a word character or a comma stays in the sentence as written
 * ("a rocket[shape:rocket]" reads "a rocketrocket"); `before` is the character of the reply that stands
 * before the piece, as received. A shape tag whose name is not a shape name is removed without effect.
 */
export function extractReplyTags(
  text: string,
  isAnimation: (name: string) => boolean,
  before = "",
): { text: string; effects: TagEffect[] } {
  const effects: TagEffect[] = [];
  const withoutTags = text.replace(anyTag, (_tag, word: string, raw: string, offset: number) => {
    const kind = word.toLowerCase();
    const effect = tagEffect(kind, raw, isAnimation);
    if (effect) effects.push(effect);
    if (kind !== "shape" || !effect) return "";
    const previous = offset > 0 ? text.charAt(offset - 1) : before;
    return keepsShapeName.test(previous) ? raw.trim() : "";
  });
  effects.sort((a, b) => kindOrder[a.kind] - kindOrder[b.kind]);
  return { text: withoutTags, effects };
}
