// Whether the access token must be renewed before it is used.

const renewWithinSeconds = 300;

function expiryOf(token: string): number | null {
  try {
    const payload = token.split(".")[1];
    if (payload === undefined) return null;
    const base64 = payload.replaceAll("-", "+").replaceAll("_", "/");
    const claims: unknown = JSON.parse(atob(base64 + "=".repeat((4 - (base64.length % 4)) % 4)));
    const exp = typeof claims === "object" && claims !== null ? (claims as { exp?: unknown }).exp : undefined;
    return typeof exp === "number" ? exp : null;
  } catch {
    return null;
  }
}

// A token whose expiry cannot be read is renewed: using it blindly would only earn a 401 later.
export function tokenExpiresSoon(token: string | null, nowMs: number): boolean {
  if (token === null) return false;
  const exp = expiryOf(token);
  return exp === null || exp - nowMs / 1000 < renewWithinSeconds;
}
