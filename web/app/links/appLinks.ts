// The "quvo:" links that open the app: a sign-in link or a provider's return becomes a visit to its page.
import { bestEffort } from "../../logging";
import { deepLink } from "../../native";
import { pathOfConnectLink } from "./connectLinks";
import { pathOfSignInLink } from "./signInLinks";

/** Where a link leads in the page, or null for a link the page does not follow. */
export function pathOfAppLink(link: string): string | null {
  return pathOfSignInLink(link) ?? pathOfConnectLink(link);
}

function follow(links: readonly string[], navigate: (path: string) => void): void {
  for (const link of links) {
    const path = pathOfAppLink(link);
    if (path !== null) navigate(path);
  }
}

/** Follows the links that opened the app, then every later one, for the life of the page. */
export function followAppLinks(navigate: (path: string) => void): void {
  bestEffort(
    deepLink.getCurrent().then((links) => follow(links, navigate)),
    "following the links that opened the app",
  );
  deepLink.onNewUrl((links) => follow(links, navigate));
}
