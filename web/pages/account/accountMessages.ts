// The error lines of the phone change: a text of the sign-in page's own (translated by key), the
// account page's fallback, or the server's words shown as they are.

export type CodeErrorKey = "invalidPhone" | "tooManyAttempts" | "codeExpired" | "incorrectCode";

export type AccountMessage =
  | { signinKey: CodeErrorKey | "couldNotSend" }
  | { accountKey: "verificationFailed" }
  | { text: string };

// Tested in this order, case-insensitively. "rate" counts only as a word ("429: rate limited"), so a
// text such as "could not generate a code" is not taken for a rate limit. Servers write the word in
// identifiers too ("rate_limited", "RATE_LIMIT_EXCEEDED", "ratelimit"), so "_" separates words here
// and the run-together "ratelimit" counts as well.
const codeErrors: readonly (readonly [RegExp, CodeErrorKey])[] = [
  [/invalid phone|phone number/, "invalidPhone"],
  [/too many|(?<![a-z0-9])rate(?![a-z0-9])|(?<![a-z0-9])ratelimit/, "tooManyAttempts"],
  [/expired/, "codeExpired"],
  [/incorrect|invalid code|code/, "incorrectCode"],
];

export function codeErrorMessage(text: string): AccountMessage {
  if (text.trim() === "") return { accountKey: "verificationFailed" };
  const lower = text.toLowerCase();
  const known = codeErrors.find(([pattern]) => pattern.test(lower));
  return known ? { signinKey: known[1] } : { text };
}

/** The start call refused: its `error` text mapped, or "Could not send code" as it stands. */
export function startErrorMessage(serverError: string | undefined): AccountMessage {
  return serverError === undefined || serverError === "" ? { signinKey: "couldNotSend" } : codeErrorMessage(serverError);
}

export function errorText(error: unknown): string {
  if (error instanceof Error) return error.message;
  return typeof error === "string" ? error : "";
}
