// Plaid's hosted Link page for one link token, and the address Plaid sends the browser back to.

/** The return route of the bank link in the desktop app, where the desktop's browser opens Link. */
export const bankLinkAppReturn = "quvo://connect/plaid";

/** `state` comes back with the public token, so that only a link this page opened is finished. */
export function plaidLinkUrl(host: string, linkToken: string, redirectUri: string, state: string): string {
  const query = `token=${encodeURIComponent(linkToken)}&redirect_uri=${encodeURIComponent(redirectUri)}&state=${encodeURIComponent(state)}`;
  return `${host}/link/v2/stable/link.html?${query}`;
}

/** The page's own address without its query (and fragment), or the app's link when the page cannot be returned to. */
export function bankLinkReturnAddress(currentAddress: string, returnsThroughAppLink: boolean): string {
  if (returnsThroughAppLink) return bankLinkAppReturn;
  const url = new URL(currentAddress);
  return `${url.origin}${url.pathname}`;
}
