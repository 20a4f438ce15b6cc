// The sign-in page's calls to the maker's server, all through the server client, which adds the
// bearer token when one is stored (so the add-phone step runs as the account just signed in).
import { apiAnswer, fetchWithToken, jsonRequest, readAnswer, type ApiAnswer } from "../../../api";
import { isRecord, type JsonRecord } from "../../../decode";
import type { PasskeyAssertion, PasskeyChallenge } from "../passkey";
import { ServerRefusal } from "./serverRefusal";

export interface TokenPair {
  accessToken: string;
  refreshToken: string;
}

export interface LinkSignIn extends TokenPair {
  hasPhone: unknown;
  hasName: unknown;
}

type Answer = JsonRecord;

const recordOf = (answer: unknown): Answer => (isRecord(answer) ? answer : {});

// Success is the status alone: an empty or odd answer to a call whose answer is not read still succeeded.
async function send(method: string, path: string, body?: object): Promise<Answer> {
  const { ok, status, answer } = await apiAnswer(path, body === undefined ? { method } : jsonRequest(method, body));
  const record = recordOf(answer);
  if (!ok) throw new ServerRefusal(status, typeof record.error === "string" ? record.error : undefined);
  return record;
}

// An answer that says yes but carries no tokens has not signed anyone in.
function tokensOf(answer: Answer): TokenPair {
  const { access_token: accessToken, refresh_token: refreshToken } = answer;
  if (typeof accessToken !== "string" || accessToken === "" || typeof refreshToken !== "string" || refreshToken === "") {
    throw new ServerRefusal(200, undefined);
  }
  return { accessToken, refreshToken };
}

export interface PhoneStart {
  phone: string;
  device_fp?: string;
}

export interface PhoneVerification extends PhoneStart {
  code: string;
  session_id?: string;
  user_region: string;
  consent_at?: string;
  referral_code?: string;
}

export async function startPhoneSignIn(request: PhoneStart): Promise<void> {
  await send("POST", "/api/auth/phone/start", request);
}

export async function verifyPhoneCode(request: PhoneVerification): Promise<TokenPair> {
  return tokensOf(await send("POST", "/api/auth/phone/verify", request));
}

export async function sendMagicLink(email: string): Promise<void> {
  await send("POST", "/api/auth/magic-link", { email });
}

export async function verifyMagicLink(token: string): Promise<LinkSignIn> {
  const answer = await send("GET", `/api/auth/magic-link/verify?token=${encodeURIComponent(token)}`);
  return { ...tokensOf(answer), hasPhone: answer.has_phone, hasName: answer.has_name };
}

export async function startPasskeySignIn(): Promise<PasskeyChallenge> {
  const answer = await send("POST", "/api/auth/passkey/authenticate");
  if (typeof answer.challenge !== "string" || answer.challenge === "") throw new ServerRefusal(200, undefined);
  return answer as unknown as PasskeyChallenge;
}

export async function verifyPasskey(assertion: PasskeyAssertion): Promise<TokenPair> {
  return tokensOf(await send("POST", "/api/auth/passkey/verify", assertion));
}

export async function saveName(firstName: string, lastName: string): Promise<void> {
  await send("PATCH", "/api/auth/name", { first_name: firstName, last_name: lastName });
}

// The account's own words for itself, as a person would recognise it; null when the server cannot say.
function accountLabelOf(answer: Answer): string | null {
  for (const field of ["email", "phone_number"]) {
    const value = answer[field];
    if (typeof value === "string" && value.trim() !== "") return value.trim();
  }
  return null;
}

function accountLabel({ ok, answer }: ApiAnswer): string | null {
  return ok ? accountLabelOf(recordOf(answer)) : null;
}

/** Who a session not yet kept on this device belongs to: its access token goes with this one call only. */
export async function accountOfSession(accessToken: string): Promise<string | null> {
  return accountLabel(await readAnswer(await fetchWithToken("/api/user/me", accessToken)));
}

/** Who is signed in on this device now. */
export async function currentAccount(): Promise<string | null> {
  return accountLabel(await apiAnswer("/api/user/me"));
}
