// English plural to singular for the names in shape tags, so "boxes" finds the box and "wolves" one wolf.

export function singularize(word: string): string {
  const n = word.length;
  if (word.endsWith("ies") && n > 4) return `${word.slice(0, -3)}y`;
  if (word.endsWith("lves") && n > 4) return `${word.slice(0, -3)}f`;
  if ((/(ses|shes|ches)$/.test(word) && n > 4) || (/(xes|zes)$/.test(word) && n > 3)) return word.slice(0, -2);
  if (word.endsWith("us")) return word;
  if (word.endsWith("s") && !word.endsWith("ss") && n > 3) return word.slice(0, -1);
  return word;
}
