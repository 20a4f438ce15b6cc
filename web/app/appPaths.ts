// The addresses that start-up, the layout and the redirects send the visitor to.

export const talkPath = "/talk";
export const signInPath = "/signin";

/** The sign-in page completing a sign-in with `token`. */
export function signInCallbackPath(token: string): string {
  return `/auth/callback?token=${encodeURIComponent(token)}`;
}

/** The sign-in page remembering who referred the visitor. */
export function referralSignInPath(referrer: string): string {
  return `${signInPath}?ref=${encodeURIComponent(referrer)}`;
}
