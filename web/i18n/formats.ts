// Dates and numbers as the page shows them: always in the active UI locale (never the engine's own),
// and one fallback for a date that cannot be read, so no screen shows "Invalid Date" or a raw code.
import { currentLocale } from "./locale";

/** What every screen shows in place of a date it cannot read. */
export const kUnreadableDate = "—";

/** The date shapes the screens use; each is one set of Intl options, so every screen agrees. */
export type DateStyle =
  /** 3/9/2026 */
  | "numericDate"
  /** Mar 9, 2026 */
  | "shortDate"
  /** Mar 9 */
  | "monthDay"
  /** Monday, March 9 */
  | "weekdayDate"
  /** 3/9/2026, 9:07:05 AM */
  | "numericDateTime"
  /** Mar 9, 9:07 AM */
  | "shortDateTime"
  /** Mar 9, 2026, 9:07 AM */
  | "mediumDateTime";

const kDateStyles: Readonly<Record<DateStyle, Intl.DateTimeFormatOptions>> = {
  numericDate: { year: "numeric", month: "numeric", day: "numeric" },
  shortDate: { month: "short", day: "numeric", year: "numeric" },
  monthDay: { month: "short", day: "numeric" },
  weekdayDate: { weekday: "long", month: "long", day: "numeric" },
  numericDateTime: { year: "numeric", month: "numeric", day: "numeric", hour: "numeric", minute: "numeric", second: "numeric" },
  shortDateTime: { month: "short", day: "numeric", hour: "numeric", minute: "2-digit" },
  mediumDateTime: { dateStyle: "medium", timeStyle: "short" },
};

// Building a formatter is far dearer than using one, and a list formats the same shape per row.
const dateFormatters = new Map<string, Intl.DateTimeFormat>();
const numberFormatters = new Map<string, Intl.NumberFormat>();

export type DateInput = Date | string | number | null | undefined;

/** The moment a server or stored value names, or null when it names none (absent, empty or unreadable). */
export function readDate(value: DateInput): Date | null {
  if (value === null || value === undefined || value === "") return null;
  const date = value instanceof Date ? value : new Date(value);
  return Number.isNaN(date.getTime()) ? null : date;
}

export function formatDate(value: DateInput, style: DateStyle, locale: string = currentLocale()): string {
  const date = readDate(value);
  if (date === null) return kUnreadableDate;
  const key = `${locale} ${style}`;
  let formatter = dateFormatters.get(key);
  if (formatter === undefined) {
    formatter = new Intl.DateTimeFormat(locale, kDateStyles[style]);
    dateFormatters.set(key, formatter);
  }
  return formatter.format(date);
}

/** A number with the locale's grouping and decimal signs; `fractionDigits` fixes the decimals shown
 * (money shows exactly two), else up to three as the locale writes them. */
export function formatNumber(value: number, locale: string = currentLocale(), fractionDigits?: number): string {
  const key = `${locale} ${fractionDigits ?? ""}`;
  let formatter = numberFormatters.get(key);
  if (formatter === undefined) {
    formatter = new Intl.NumberFormat(
      locale,
      fractionDigits === undefined ? {} : { minimumFractionDigits: fractionDigits, maximumFractionDigits: fractionDigits },
    );
    numberFormatters.set(key, formatter);
  }
  return formatter.format(value);
}
