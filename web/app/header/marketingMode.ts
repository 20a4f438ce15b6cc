// The public web site's pages, where the header shows brighter and links the feature pages. Never in
// the desktop application.

export const featureLinks = [
  { key: "memory", href: "/features/memory" },
  { key: "tools", href: "/features/tools" },
] as const;

export function isMarketingMode(pathname: string, isNativeHost: boolean): boolean {
  if (isNativeHost) return false;
  if (pathname === "/" || pathname === "/support") return true;
  return ["/legal", "/signin", "/features"].some((prefix) => pathname.startsWith(prefix));
}
