// What a failed credential request means for the user: sign in, wait, set up their identity, or retry.
import { ApiError } from "../../../api";
import type { CredentialOutcome } from "../decks";
import { identityDomain } from "./verifyBase";

function notSetUpMarks(): string[] {
  return ["not enabled", "credentials_enabled", identityDomain(), "pelno_api_url", "coming soon", "not configured"].filter(
    (mark) => mark !== "",
  );
}

export function credentialOutcome(error: unknown): CredentialOutcome {
  if (!(error instanceof ApiError)) return "retry";
  const body = error.body.toLowerCase();
  if (error.status === 401) return "signIn";
  if (error.status === 503 || (error.status >= 500 && notSetUpMarks().some((mark) => body.includes(mark)))) {
    return "comingSoon";
  }
  if (error.status === 400 && body.includes("did")) return "needsSetup";
  return "retry";
}

/** The score sent with a request: clamped to 0..1, 0 when it is not a number. */
export function credentialScore(score: number): number {
  return Number.isFinite(score) ? Math.min(1, Math.max(0, score)) : 0;
}
