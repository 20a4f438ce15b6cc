// Where a page path goes: the main server's rewriting and the second backend's routing table.

const secondBackendPaths: Readonly<Record<string, string>> = {
  "/api/permits/apply": "/permits",
  "/api/permits/applications": "/permits/applications",
  "/api/users/me": "/users/me",
};
const secondBackendPrefixes = ["/api/permits/", "/api/public/"];

/** "/api/memory/extract" → "/memory/extract"; any other path, query included, goes unchanged. */
export function mainApiPath(path: string): string {
  return path.startsWith("/api/") ? path.slice("/api".length) : path;
}

/** The path on the second backend, query kept, or null when the main server answers the path. */
export function secondBackendPath(path: string): string | null {
  const queryAt = path.indexOf("?");
  const bare = queryAt < 0 ? path : path.slice(0, queryAt);
  const query = queryAt < 0 ? "" : path.slice(queryAt);
  const mapped =
    secondBackendPaths[bare] ??
    (secondBackendPrefixes.some((prefix) => bare.startsWith(prefix)) ? bare.slice("/api".length) : null);
  return mapped === null ? null : mapped + query;
}
