// The sign-in link this device asked for: the address the sign-in page here last sent one to, and
// when. A link is taken without a question only when it is for that address and arrives within a
// link's lifetime; any other link (one a web page or a message handed the app, or one for an address
// with a character outside printable ASCII, which could fold into or pass for the one asked) is asked
// about first.
import { isRecord } from "../../decode";
import { parsedJson } from "../../parse";
import { forget, keep, readKept } from "../../storage";
import { isPlainAccount } from "./shownAccount";

const requestKey = "quvo_link_request";

// How long the server's sign-in links stay valid.
const kLinkLifetimeMs = 15 * 60 * 1000;

const sameAddress = (email: string) => email.trim().toLowerCase();

export function rememberLinkRequest(email: string, now = Date.now()): void {
  // A refused storage costs the person a question when the link comes, never the sign-in.
  keep(requestKey, JSON.stringify({ email: sameAddress(email), at: now }));
}

/** Whether a link for `account` is the one asked for here; a link that is, is used up by the answer. */
export function takeRequestedLink(account: string | null, now = Date.now()): boolean {
  const stored = readKept(requestKey);
  const request = stored === null ? null : parsedJson(stored);
  if (account === null || !isPlainAccount(account) || !isRecord(request) || typeof request.email !== "string" || typeof request.at !== "number") return false;
  const isAsked = request.email === sameAddress(account) && request.at <= now && now - request.at < kLinkLifetimeMs;
  if (isAsked) forget(requestKey);
  return isAsked;
}
