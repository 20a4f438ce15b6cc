// Where a finished sign-in goes: the `redirect` of the address when it is a path on this site.
import { parsedUrl } from "../../../parse";

export const defaultRedirect = "/talk";

// "/\evil.example" and "/\t/evil.example" pass a look at the first characters but lead off the site once a
// browser reads them, so the value is resolved against the page's own address and must stay on it.
export function redirectTarget(value: string | null, pageAddress: string): string {
  if (value === null || !value.startsWith("/") || value.startsWith("//")) return defaultRedirect;
  const page = parsedUrl(pageAddress);
  const target = page && parsedUrl(value, page);
  if (!page || !target) return defaultRedirect;
  // Compared by scheme and host: the app's own scheme has no origin of its own ("null").
  if (target.protocol !== page.protocol || target.host !== page.host) return defaultRedirect;
  return `${target.pathname}${target.search}${target.hash}`;
}
