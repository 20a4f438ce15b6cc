// Sign-in links that open the app: each one carrying a token becomes a visit to the sign-in callback.
import { deepLink } from "../native";
import { signInCallbackPath } from "./appPaths";
import { reportDropped } from "../logging";

/** Where a link leads in the page, or null for a link that is not a usable sign-in link. */
export function pathOfSignInLink(link: string): string | null {
  if (!link.includes("auth/callback")) return null;
  let token: string | null;
  try {
    token = new URL(link).searchParams.get("token");
  } catch {
    return null;
  }
  return token ? signInCallbackPath(token) : null;
}

function follow(links: readonly string[], navigate: (path: string) => void): void {
  for (const link of links) {
    const path = pathOfSignInLink(link);
    if (path !== null) navigate(path);
  }
}

/** Follows the links that opened the app, then every later one, for the life of the page. */
export function followSignInLinks(navigate: (path: string) => void): void {
  deepLink
    .getCurrent()
    .then((links) => follow(links, navigate))
    .catch(reportDropped("signInLinks: getCurrent"));
  deepLink.onNewUrl((links) => follow(links, navigate));
}
