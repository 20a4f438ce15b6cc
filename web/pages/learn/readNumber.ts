// Reading numbers from text. Neither reader turns a blank or a word into 0, as Number("") would.

const hasDigit = (text: string) => /[0-9]/.test(text);

/** A typed answer: its digits, "." and "-" (so "299,000" is 299000); NaN when no digit is left. */
export function readNumber(text: string): number {
  const kept = text.replace(/[^0-9.-]/g, "");
  return hasDigit(kept) ? Number(kept) : Number.NaN;
}

/** A text that is a number as a whole ("9.81", " 7 "); NaN for anything else. */
export function parseNumber(text: string): number {
  return hasDigit(text) ? Number(text.trim()) : Number.NaN;
}

/** A number as it is, or a text that is one; anything else is NaN. */
export function numberOf(value: unknown): number {
  if (typeof value === "number") return value;
  if (typeof value === "string") return parseNumber(value);
  return Number.NaN;
}
