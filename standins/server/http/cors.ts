// Which browser origins may read the stand-in's answers: the app's own scheme and loopback pages.

export const kAppOrigin = "quvo-app://localhost";

const kAllowedHeaders = "Authorization, Content-Type, x-device-fingerprint";
const kAllowedMethods = "GET, POST, PATCH, PUT, DELETE, OPTIONS";

export function isAllowedOrigin(origin: string): boolean {
  if (origin === kAppOrigin) return true;
  let url: URL;
  try {
    url = new URL(origin);
  } catch {
    return false;
  }
  const isWebScheme = url.protocol === "http:" || url.protocol === "https:";
  const isLoopback = url.hostname === "127.0.0.1" || url.hostname === "localhost";
  // An origin is scheme, host and port only; anything more is not an origin a browser sends.
  return isWebScheme && isLoopback && origin === url.origin;
}

export function corsHeaders(origin: string | undefined): Record<string, string> {
  if (origin === undefined || !isAllowedOrigin(origin)) return { Vary: "Origin" };
  return { "Access-Control-Allow-Origin": origin, Vary: "Origin" };
}

export function preflightHeaders(origin: string): Record<string, string> {
  return {
    ...corsHeaders(origin),
    "Access-Control-Allow-Methods": kAllowedMethods,
    "Access-Control-Allow-Headers": kAllowedHeaders,
    "Access-Control-Max-Age": "600",
  };
}
