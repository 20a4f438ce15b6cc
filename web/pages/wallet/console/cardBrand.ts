// A card's brand from its number, and the number as the card field shows it.

export type CardBrand = "Visa" | "Mastercard" | "Amex" | "Discover";

export function cardBrand(number: string): CardBrand | null {
  const digits = number.replace(/\D/g, "");
  if (digits.startsWith("4")) return "Visa";
  const two = Number(digits.slice(0, 2));
  if (digits.length >= 2 && ((two >= 51 && two <= 55) || (two >= 22 && two <= 27))) return "Mastercard";
  if (two === 34 || two === 37) return "Amex";
  if (digits.startsWith("6")) return "Discover";
  return null;
}

/** Digits only, at most 19, in groups of four. */
export function cardNumberShown(text: string): string {
  return text
    .replace(/\D/g, "")
    .slice(0, 19)
    .replace(/(\d{4})(?=\d)/g, "$1 ");
}
