// What the stand-in would have sent a person to sign in with: the SMS code and the email link's token.
// Both the sign-in journeys and the app's own sign-in helpers read them, so they live apart from either.
import type { StandinServer } from "../../standins/server/server";

async function standinJson<T>(standin: StandinServer, path: string): Promise<T> {
  const response = await fetch(`${standin.url}${path}`);
  if (!response.ok) throw new Error(`${path}: ${response.status} ${await response.text()}`);
  return (await response.json()) as T;
}

/** The code the stand-in would have sent by SMS. */
export async function lastCode(standin: StandinServer, phone: string): Promise<string> {
  return (await standinJson<{ code: string }>(standin, `/__standin/last-code?phone=${encodeURIComponent(phone)}`)).code;
}

/** The token of the sign-in link the stand-in would have emailed. */
export async function lastLinkToken(standin: StandinServer, email: string): Promise<string> {
  return (await standinJson<{ token: string }>(standin, `/__standin/last-link?email=${encodeURIComponent(email)}`)).token;
}
