// The width of a count's bar as a whole percent of the largest count.

/** Kept within 0-100 even when `largest` is not the largest, and 0 when there is nothing to compare. */
export function barPercent(count: number, largest: number): number {
  if (!(largest > 0) || !(count > 0)) return 0;
  return Math.min(100, Math.round((count / largest) * 100));
}
