// Whether the access token must be renewed before it is used, read from the token's own claims.
import { base64UrlToBytes } from "../encoding";
import { isRecord } from "../decode";

const renewWithinSeconds = 300;

/** The JSON payload of a JWT (base64url, padding optional), or null when it cannot be read. */
export function tokenClaims(token: string): Record<string, unknown> | null {
  try {
    const payload = token.split(".")[1];
    if (payload === undefined) return null;
    const claims: unknown = JSON.parse(new TextDecoder().decode(base64UrlToBytes(payload)));
    return isRecord(claims) ? claims : null;
  } catch {
    // Not a failure: a token that is no JWT carries no expiry the page can read.
    return null;
  }
}

// A token whose expiry cannot be read is renewed: using it blindly would only earn a 401 later.
export function tokenExpiresSoon(token: string | null, nowMs: number): boolean {
  if (token === null) return false;
  const exp = tokenClaims(token)?.exp;
  return typeof exp !== "number" || exp - nowMs / 1000 < renewWithinSeconds;
}
