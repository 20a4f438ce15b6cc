// The pages that need a signed-in visitor, matched by whole path segments.

export const protectedPrefixes: readonly string[] = [
  "/account",
  "/profile",
  "/brief",
  "/documents",
  "/explore",
  "/health",
  "/insights",
  "/missions",
  "/permits",
  "/feedback",
  "/connect",
  "/admin",
];

// "/documents/7" is under "/documents"; "/documentsx" only shares its letters.
export function isProtectedPath(pathname: string): boolean {
  return protectedPrefixes.some((prefix) => pathname === prefix || pathname.startsWith(`${prefix}/`));
}
