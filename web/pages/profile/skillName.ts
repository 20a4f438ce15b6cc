// A custom skill name as it is kept: trimmed, single-spaced, each word starting with a capital.

export function normaliseSkillName(typed: string): string {
  return typed
    .trim()
    .split(/\s+/)
    .filter((word) => word !== "")
    .map((word) => word.charAt(0).toUpperCase() + word.slice(1))
    .join(" ");
}
