// Where a finished sign-in goes: the `redirect` of the address when it is a path on this site.

export const defaultRedirect = "/talk";

// "/\evil.example" and "/\t/evil.example" pass a look at the first characters but lead off the site once a
// browser reads them, so the value is resolved against the page's own address and must stay on it.
export function redirectTarget(value: string | null, pageAddress: string): string {
  if (value === null || !value.startsWith("/") || value.startsWith("//")) return defaultRedirect;
  let page: URL;
  let target: URL;
  try {
    page = new URL(pageAddress);
    target = new URL(value, page);
  } catch {
    // Not a failure: a redirect that is no address goes to the default page.
    return defaultRedirect;
  }
  // Compared by scheme and host: the app's own scheme has no origin of its own ("null").
  if (target.protocol !== page.protocol || target.host !== page.host) return defaultRedirect;
  return `${target.pathname}${target.search}${target.hash}`;
}
