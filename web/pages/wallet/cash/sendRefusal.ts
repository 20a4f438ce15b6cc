// What a send can be refused for before the PIN is asked: the PIN screen should only ever confirm a
// transfer the server can take.
export type SendRefusal = "badAddress" | "noAmount" | "overBalance";

const kAddress = /^0x[0-9a-fA-F]{40}$/;

/** The first reason to refuse, or null. A balance not loaded yet (null) is not checked against. */
export function sendRefusal(to: string, amount: string, balance: number | null): SendRefusal | null {
  if (!kAddress.test(to.trim())) return "badAddress";
  const value = Number(amount.trim());
  if (!Number.isFinite(value) || value <= 0) return "noAmount";
  if (balance !== null && value > balance) return "overBalance";
  return null;
}
