// What the wallet makes of a scanned code: a person to connect with, a payee's address, or a verifier's answer.
import { parsedJson } from "../../parse";
import { isRecord } from "../../decode";

export interface ScannedContact {
  name: string;
  handle?: string;
  verified: boolean;
}

const userPrefix = /^quvo:user:/i;
const handleLength = 10;
// The payee's address ends where the 40 digits do; a longer run of hex digits is not an address.
const addressPattern = /0x[0-9a-fA-F]{40}(?![0-9a-fA-F])/;

/**
 * A Quvo user code names a verified contact; a JSON object says who it is but cannot vouch for itself,
 * so its own "verified" claim is not taken; anything else is a contact named by the text.
 */
export function contactFromScan(text: string): ScannedContact {
  if (userPrefix.test(text)) {
    return { name: "Quvo contact", handle: text.replace(userPrefix, "").trim().slice(0, handleLength), verified: true };
  }
  // Scanned text that is no JSON is a plain name.
  const parsed = parsedJson(text);
  if (!isRecord(parsed)) return { name: text, verified: false };
  const name = typeof parsed.name === "string" && parsed.name.trim() !== "" ? parsed.name : text;
  const handle = typeof parsed.handle === "string" && parsed.handle.trim() !== "" ? parsed.handle : undefined;
  return { name, handle, verified: false };
}

export function addressFromScan(text: string): string | null {
  return addressPattern.exec(text)?.[0] ?? null;
}

const verifiedStatuses = new Set(["verified", "valid", "ok"]);

/** A verify answer confirms only by a true flag or an exact status word, never a status that merely contains one. */
export function isVerifiedAnswer(answer: unknown): boolean {
  if (!isRecord(answer)) return false;
  if (answer.verified === true || answer.valid === true || answer.isValid === true) return true;
  return typeof answer.status === "string" && verifiedStatuses.has(answer.status.toLowerCase());
}
