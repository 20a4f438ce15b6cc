// A provider's return to the desktop app ("quvo://connect/<provider>?…"): the desktop's browser
// hands it over, and it becomes a visit to that provider's return route.
import { parsedUrl } from "../../parse";

// What a return may carry into the page; anything else in the link stays outside. The return page
// checks `state` against the one it sent out.
const kReturnParameters = ["code", "error", "public_token", "state"];
// The scheme as the app registers it: URL parsing would accept it in any letter case.
const kReturnPrefix = "quvo://connect/";
const kProviderName = /^[a-z0-9_-]+$/i;

/** Where a return link leads in the page, or null for a link that is not one. */
export function pathOfConnectLink(link: string): string | null {
  if (!link.startsWith(kReturnPrefix)) return null;
  const url = parsedUrl(link);
  if (url === null || url.protocol !== "quvo:" || url.host !== "connect") return null;
  const provider = url.pathname.replace(/^\/|\/$/g, "");
  if (!kProviderName.test(provider)) return null;
  const kept = new URLSearchParams();
  for (const name of kReturnParameters) {
    const value = url.searchParams.get(name);
    if (value !== null) kept.set(name, value);
  }
  const query = kept.toString();
  return `/connect/${provider}${query === "" ? "" : `?${query}`}`;
}
