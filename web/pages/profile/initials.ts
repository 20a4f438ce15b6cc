// The avatar's letters: "?" without a name, a single word's first two letters, else the first
// letters of the first and last words.

export function initialsOf(name: string): string {
  const words = name.trim().split(/\s+/).filter((word) => word !== "");
  if (words.length === 0) return "?";
  if (words.length === 1) return [...words[0]!].slice(0, 2).join("").toUpperCase();
  const first = [...words[0]!][0] ?? "";
  const last = [...words[words.length - 1]!][0] ?? "";
  return `${first}${last}`.toUpperCase();
}
