// The administration navigation, in order: overview is active only on "/admin" itself, every other
// entry on any path under its address. Only pages that exist are offered: an entry without a page would
// land on the talk screen.

export const adminNavEntries = [
  { key: "overview", href: "/admin" },
  { key: "sessions", href: "/admin/sessions" },
  { key: "users", href: "/admin/users" },
  { key: "events", href: "/admin/events" },
  { key: "ab", href: "/admin/ab" },
  { key: "wallet", href: "/admin/wallet" },
  { key: "models", href: "/admin/models" },
  { key: "shapes", href: "/admin/shapes" },
  { key: "ads", href: "/admin/ads" },
] as const;

export function isNavEntryActive(href: string, pathname: string): boolean {
  if (href === "/admin") return pathname === "/admin" || pathname === "/admin/";
  return pathname === href || pathname.startsWith(`${href}/`);
}
