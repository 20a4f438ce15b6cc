// Whether a question refers back to earlier talk, so that recall is worth the embedding it costs.

const minimumWords = 8;

// Matched as substrings, so longer words that contain one ("beforehand") count too.
const referringPhrases = [
  "remember",
  "told",
  "mentioned",
  "said",
  "talked",
  "discussed",
  "last time",
  "before",
  "earlier",
  "ago",
  "what did i",
  "do you know",
  "do you recall",
  "you said",
  "we talked",
];

export function shouldRecall(text: string): boolean {
  const trimmed = text.trim();
  if (trimmed === "" || trimmed.split(/\s+/).length < minimumWords) return false;
  const lower = trimmed.toLowerCase();
  return referringPhrases.some((phrase) => lower.includes(phrase));
}
