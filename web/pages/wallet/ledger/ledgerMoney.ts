// Money on the staff console: display-currency amounts to the ledger's micro-units and back to text.
import { formatNumber } from "../../../i18n";

export const microPerCoin = 1_000_000;

/** Display units per USD coin: 1 when the wallet gives none, null when what it gives is unusable. */
export function rateOf(value: unknown): number | null {
  if (value === undefined || value === null) return 1;
  return typeof value === "number" && Number.isFinite(value) && value > 0 ? value : null;
}

/** round(amount ÷ rate × 1,000,000); a rate that is not a positive number converts nothing. */
export function microOf(amount: number, rate: number | null): number | null {
  if (rate === null || !(rate > 0) || !Number.isFinite(amount)) return null;
  return Math.round((amount / rate) * microPerCoin);
}

const symbols: Readonly<Record<string, string>> = { EUR: "€", GBP: "£", JPY: "¥", NGN: "₦" };

export function currencySymbol(currency: string): string {
  return symbols[currency.toUpperCase()] ?? "$";
}

export function formatMoney(amount: number, currency: string, locale: string): string {
  return `${currencySymbol(currency)}${formatNumber(amount, locale, 2)}`;
}

/** A typed amount as a number; blank or unreadable text is 0, which no action accepts. */
export function amountOf(text: string): number {
  const value = Number(text.trim());
  return text.trim() !== "" && Number.isFinite(value) ? value : 0;
}
