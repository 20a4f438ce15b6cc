// Scoring a spoken answer: edit-distance similarity of the whole text and a report per expected word.
// Its normaliser keeps letters of every script, unlike the grading one.

export interface WordReport {
  target: string;
  heard: string | null;
  score: number;
  ok: boolean;
}

export interface SpokenScore {
  score: number;
  ok: boolean;
  words: WordReport[];
}

export interface SpokenOptions {
  threshold?: number;
  ignoreDiacritics?: boolean;
}

export function normalizeSpoken(text: string, ignoreDiacritics: boolean): string {
  let normal = text.toLowerCase().trim();
  if (ignoreDiacritics) normal = normal.normalize("NFKD").replace(/[\u0300-\u036f]/g, "");
  return normal
    .replace(/[^\p{L}\p{N}\s]/gu, " ")
    .replace(/\s+/g, " ")
    .trim();
}

// Over UTF-16 code units, with unit costs.
function levenshtein(a: string, b: string): number {
  let previous = Array.from({ length: b.length + 1 }, (_, index) => index);
  for (let i = 1; i <= a.length; i += 1) {
    const current = [i];
    for (let j = 1; j <= b.length; j += 1) {
      const substitution = previous[j - 1]! + (a.charCodeAt(i - 1) === b.charCodeAt(j - 1) ? 0 : 1);
      current.push(Math.min(previous[j]! + 1, current[j - 1]! + 1, substitution));
    }
    previous = current;
  }
  return previous[b.length]!;
}

export function similarity(a: string, b: string): number {
  const longer = Math.max(a.length, b.length);
  return longer === 0 ? 1 : 1 - levenshtein(a, b) / longer;
}

const kWordFloor = 0.5;

function wordsOf(text: string): string[] {
  return text === "" ? [] : text.split(" ");
}

export function scoreSpokenAnswer(expected: string, heard: string, options: SpokenOptions = {}): SpokenScore {
  const threshold = options.threshold ?? 0.8;
  const ignoreDiacritics = options.ignoreDiacritics ?? false;
  const target = normalizeSpoken(expected, ignoreDiacritics);
  const spoken = normalizeSpoken(heard, ignoreDiacritics);
  const score = similarity(target, spoken);
  const heardWords = wordsOf(spoken);
  const taken = new Set<number>();
  const words = wordsOf(target).map((word): WordReport => {
    let best = -1;
    let bestScore = -1;
    heardWords.forEach((candidate, index) => {
      if (taken.has(index)) return;
      const candidateScore = similarity(word, candidate);
      if (candidateScore > bestScore) {
        best = index;
        bestScore = candidateScore;
      }
    });
    if (best < 0 || bestScore < kWordFloor) return { target: word, heard: null, score: 0, ok: false };
    taken.add(best);
    return { target: word, heard: heardWords[best]!, score: bestScore, ok: bestScore >= threshold };
  });
  return { score, ok: score >= threshold, words };
}
