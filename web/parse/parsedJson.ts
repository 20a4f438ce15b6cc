// A value read from text that may not be JSON: such text reads as undefined, which JSON itself never
// yields, so each caller says what no value means for it.

export function parsedJson(text: string): unknown {
  try {
    return JSON.parse(text) as unknown;
  } catch {
    // Not a failure: text that is no JSON holds no value; the caller decides what that means.
    return undefined;
  }
}
