// Cutting texts by characters as people count them: a cut never falls between the two halves of a
// surrogate pair, which would leave a broken character at the end.

/** The first `count` code points of the text. */
export function firstCodePoints(text: string, count: number): string {
  let end = 0;
  let taken = 0;
  while (end < text.length && taken < count) {
    const code = text.codePointAt(end) ?? 0;
    end += code > 0xffff ? 2 : 1;
    taken += 1;
  }
  return text.slice(0, end);
}
