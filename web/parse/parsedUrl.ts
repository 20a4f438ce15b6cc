// An address read from text: text the URL parser refuses is no address.

export function parsedUrl(text: string, base?: string | URL): URL | null {
  try {
    return new URL(text, base);
  } catch {
    // Not a failure: text the URL parser refuses is simply not an address.
    return null;
  }
}
