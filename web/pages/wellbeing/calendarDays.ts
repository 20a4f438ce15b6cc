// Local calendar days as whole numbers, so that day arithmetic never divides milliseconds: a day of 23
// or 25 hours (a daylight-saving change) still counts as one day.

/** The local calendar day of a moment, numbered so that consecutive days differ by one. */
export function localDayNumber(moment: Date | number): number {
  const date = new Date(moment);
  return Math.round(Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / 86_400_000);
}

/** Local midnight that starts a numbered day. */
export function dayStart(day: number): Date {
  const utc = new Date(day * 86_400_000);
  return new Date(utc.getUTCFullYear(), utc.getUTCMonth(), utc.getUTCDate());
}
