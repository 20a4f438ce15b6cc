// Amounts as the cash wallet types and shows them: digits and a point in, "$" and two decimals out.
import { formatNumber } from "../../i18n";

export function typedAmount(text: string): string {
  return text.replace(/[^\d.]/g, "");
}

export function formatUsd(amount: number, locale: string): string {
  return `$${formatNumber(amount, locale, 2)}`;
}
