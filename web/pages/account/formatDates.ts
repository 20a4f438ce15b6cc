// Dates as the account page shows them, in the UI locale; an unreadable date is shown as it came.

function format(value: string, locale: string, options: Intl.DateTimeFormatOptions): string {
  const time = Date.parse(value);
  if (Number.isNaN(time)) return value;
  return new Intl.DateTimeFormat(locale, options).format(new Date(time));
}

/** "Jan 5, 2026": a short month, the day and the year. */
export function shortDate(value: string, locale: string): string {
  return format(value, locale, { month: "short", day: "numeric", year: "numeric" });
}

/** "Jan 5, 9:07 AM": a short month, the day, the hour and a two-digit minute. */
export function shortDateTime(value: string, locale: string): string {
  return format(value, locale, { month: "short", day: "numeric", hour: "numeric", minute: "2-digit" });
}
