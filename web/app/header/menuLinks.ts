// The menu's page links, in their four groups, and which of them is the current page.

export type MenuLinkKey =
  | "talk"
  | "brief"
  | "documents"
  | "explore"
  | "profile"
  | "insights"
  | "see"
  | "learn"
  | "wellbeing"
  | "health"
  | "missions"
  | "permits"
  | "feedback"
  | "wallet"
  | "account"
  | "integrations";

export interface MenuLink {
  key: MenuLinkKey;
  href: string;
}

export const menuGroups: readonly (readonly MenuLink[])[] = [
  [
    { key: "talk", href: "/talk" },
    { key: "brief", href: "/brief" },
    { key: "documents", href: "/documents" },
    { key: "explore", href: "/explore" },
  ],
  [
    { key: "profile", href: "/profile" },
    { key: "insights", href: "/insights" },
    { key: "see", href: "/see" },
    { key: "learn", href: "/learn" },
    { key: "wellbeing", href: "/wellbeing" },
    { key: "health", href: "/health" },
  ],
  [
    { key: "missions", href: "/missions" },
    { key: "permits", href: "/permits" },
    { key: "feedback", href: "/feedback" },
    { key: "wallet", href: "/wallet" },
  ],
  [
    { key: "account", href: "/account" },
    { key: "integrations", href: "/connect" },
  ],
];

export const adminHref = "/admin";

/** "/talk" is current only on itself, since its screen has no pages below it; every other link also
 * on any path that begins with its own. */
export function isCurrentLink(href: string, pathname: string): boolean {
  if (href === "/talk") return pathname === href;
  return pathname.startsWith(href);
}
