// The error lines of the sign-in page: a text of the page's own (translated by key) or the server's
// words shown as they are.
import { passkeyFailure } from "../../shared";
import { ServerRefusal } from "./serverRefusal";

export type SignInMessageKey =
  | "incorrectCode"
  | "codeExpired"
  | "tooManyAttempts"
  | "invalidPhone"
  | "signInFailed"
  | "couldNotSend"
  | "linkNotSent"
  | "linkInvalid"
  | "nameNotSaved"
  | "passkeyCancelled";

export type SignInMessage = { key: SignInMessageKey } | { text: string };

// Tested in this order, case-insensitively, as parts of the server's text.
const phoneRefusals: readonly (readonly [string, SignInMessageKey])[] = [
  ["incorrect code", "incorrectCode"],
  ["no active code", "codeExpired"],
  ["too many", "tooManyAttempts"],
  ["invalid phone", "invalidPhone"],
];

/** A refused phone call: the server's text when it names a known case or says anything at all. */
export function phoneRefusal(serverError: string | undefined, fallback: SignInMessageKey): SignInMessage {
  if (serverError === undefined || serverError === "") return { key: fallback };
  const lower = serverError.toLowerCase();
  const known = phoneRefusals.find(([part]) => lower.includes(part));
  if (known) return { key: known[1] };
  return serverError.trim() === "" ? { key: "signInFailed" } : { text: serverError };
}

/** Any other refused call: the server's text, else the page's own. */
export function refusal(serverError: string | undefined, fallback: SignInMessageKey): SignInMessage {
  return serverError !== undefined && serverError.trim() !== "" ? { text: serverError } : { key: fallback };
}

/** The passkey button's failure: the server's words, a dismissed sheet, or the platform's text. */
export function passkeyRefusal(error: unknown): SignInMessage {
  if (error instanceof ServerRefusal) return refusal(error.serverError, "signInFailed");
  const failure = passkeyFailure(error);
  if (failure.kind === "dismissed") return { key: "passkeyCancelled" };
  return refusal(failure.kind === "other" ? failure.text : undefined, "signInFailed");
}
