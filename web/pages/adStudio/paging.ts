// Pages of 50 over a filtered list.
export const pageSize = 50;

export function pageOf<T>(items: readonly T[], page: number): { shown: T[]; first: number; last: number; pages: number } {
  const pages = Math.max(1, Math.ceil(items.length / pageSize));
  const current = Math.min(Math.max(page, 0), pages - 1);
  const shown = items.slice(current * pageSize, (current + 1) * pageSize);
  return { shown, first: shown.length === 0 ? 0 : current * pageSize + 1, last: current * pageSize + shown.length, pages };
}

/** The distinct non-empty values, sorted, for a filter's choices. */
export function distinctValues(values: readonly string[]): string[] {
  return [...new Set(values.filter((value) => value !== ""))].sort();
}
