// Skill levels as numbers and a gap's progress toward its target.

export const skillLevels = ["none", "beginner", "intermediate", "advanced", "expert"] as const;

/** A level's number (0 to 4) from its name or number, or undefined when it is neither. */
export function levelIndex(level: unknown): number | undefined {
  if (typeof level === "number" && Number.isFinite(level)) return level;
  const index = typeof level === "string" ? (skillLevels as readonly string[]).indexOf(level) : -1;
  return index < 0 ? undefined : index;
}

export function skillPercent(currentLevel: unknown, targetLevel: unknown): number {
  const current = levelIndex(currentLevel) ?? 0;
  const target = levelIndex(targetLevel) ?? 4;
  // A target of "none" or below cannot be divided by: reached or not reached.
  if (target <= 0) return current >= target ? 100 : 0;
  return Math.min(100, Math.max(0, Math.round((current / target) * 100)));
}
