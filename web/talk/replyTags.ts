// The inline tags a reply writes for the orb — "[shape:X]", "[emotion:X]", "[anim:X]" — and their removal
// from everything the user sees or hears.
import { builtInShape } from "./shapeSynonyms";
import { singularize } from "./singularize";

export type TagEffect =
  | { kind: "shape"; builtIn: string }
  | { kind: "generatedShape"; name: string }
  | { kind: "emotion"; name: string }
  | { kind: "animation"; name: string | null };

export const kTagWords = ["shape", "emotion", "anim"] as const;

const completeTag = /\[(?:shape|anim|emotion):[^\]]*\]/gi;
const trailingOpenTag = /\[(?:shape|anim|emotion):[\s\S]*$/i;
const shapeTag = /\[shape:([\p{L}\p{Nd}_\s]+)\]/giu;
const emotionTag = /\[emotion:([^\]]+)\]/gi;
const animationTag = /\[anim:([^\]]+)\]/gi;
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

/**
 * Takes the orb's tags out of one piece of reply text, in the order shapes, emotions, animations.
 * A shape named right after a word character or a comma stays in the sentence as written
 * ("a rocket[shape:rocket]" reads "a rocketrocket"); `before` is the reply's last character, which
 * stands before a tag at the very start of the piece. Other tag text is left for `stripReplyTags`.
 */
export function extractReplyTags(
  text: string,
  isAnimation: (name: string) => boolean,
  before = "",
): { text: string; effects: TagEffect[] } {
  const effects: TagEffect[] = [];
  const withoutShapes = text.replace(shapeTag, (_tag, raw: string, offset: number) => {
    const effect = shapeEffect(raw);
    if (effect) effects.push(effect);
    const previous = offset > 0 ? text.charAt(offset - 1) : before;
    return keepsShapeName.test(previous) ? raw.trim() : "";
  });
  const withoutEmotions = withoutShapes.replace(emotionTag, (_tag, raw: string) => {
    effects.push({ kind: "emotion", name: raw.trim().toLowerCase() });
    return "";
  });
  const withoutTags = withoutEmotions.replace(animationTag, (_tag, raw: string) => {
    const name = tagName(raw);
    if (animationStops.has(name)) effects.push({ kind: "animation", name: null });
    else if (isAnimation(name)) effects.push({ kind: "animation", name });
    return "";
  });
  return { text: withoutTags, effects };
}
