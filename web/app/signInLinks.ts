// Sign-in links that open the app: each one carrying a token becomes a visit to the sign-in callback.
import { signInCallbackPath } from "./appPaths";

/** Where a link leads in the page, or null for a link that is not a usable sign-in link. */
export function pathOfSignInLink(link: string): string | null {
  if (!link.includes("auth/callback")) return null;
  let token: string | null;
  try {
    token = new URL(link).searchParams.get("token");
  } catch {
    // Not a failure: a link that is no address is no sign-in link.
    return null;
  }
  return token ? signInCallbackPath(token) : null;
}
