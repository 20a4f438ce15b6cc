// Sign-in links that open the app: each one carrying a token becomes a visit to the sign-in callback.
import { signInCallbackPath } from "../appPaths";
import { parsedUrl } from "../../parse";

/** Where a link leads in the page, or null for a link that is not a usable sign-in link. */
export function pathOfSignInLink(link: string): string | null {
  if (!link.includes("auth/callback")) return null;
  const token = parsedUrl(link)?.searchParams.get("token");
  return token ? signInCallbackPath(token) : null;
}
