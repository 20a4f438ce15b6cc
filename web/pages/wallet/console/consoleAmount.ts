// Checks shared by the console's money actions: a usable rate first, then an amount above 0, and
// the recipient a phone number names.
import { ApiError } from "../../../api";
import type { ConsoleText } from "./consoleFailure";
import { lookUpPhone, amountOf, microOf } from "../ledger";

export type AmountCheck = { micro: number } | { problem: "rateInvalid" | "notPositive" };

export function checkAmount(text: string, rate: number | null): AmountCheck {
  if (rate === null) return { problem: "rateInvalid" };
  const amount = amountOf(text);
  const micro = microOf(amount, rate);
  return amount > 0 && micro !== null && micro > 0 ? { micro } : { problem: "notPositive" };
}

export type Recipient = { userId: string; name: string } | { failure: ConsoleText };

export async function recipientByPhone(phone: string): Promise<Recipient> {
  try {
    const found = await lookUpPhone(phone.trim());
    return found.found && found.userId !== "" ? { userId: found.userId, name: found.name } : { failure: { key: "noUserWithPhone" } };
  } catch (error) {
    return { failure: error instanceof ApiError ? { key: "lookupFailedStatus", params: { status: error.status } } : { key: "lookupFailedNetwork" } };
  }
}
