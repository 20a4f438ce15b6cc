// The stored phone number as the page shows it: only its start and its last four digits.

/** Null when there is no number; a number of fewer than four digits is shown as it is. */
export function maskPhone(phone: string | null | undefined): string | null {
  if (!phone) return null;
  const digits = phone.replace(/\D/g, "");
  if (digits.length < 4) return phone;
  const head = phone.startsWith("+") ? phone.slice(0, 2) : phone.slice(0, 1);
  return `${head} *** *** ${digits.slice(-4)}`;
}
