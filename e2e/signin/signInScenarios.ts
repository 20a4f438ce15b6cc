// Sign-in journeys through the stand-in, written once for both hosts: a phone-code sign-in, and a link
// sign-in whose add-phone step meets an access token that has expired.
import type { StandinServer } from "../../standins/server/server";
import type { SignInHost } from "./signInHosts";
import { lastCode, lastLinkToken } from "./standinMessages";

/**
 * What the stand-in answered to the sign-in calls, in order: "POST /auth/phone/verify 200", … The talk
 * screen's registration of this device ("/auth/device"), which follows any sign-in as soon as the screen
 * shows, is no sign-in call.
 */
export function signInCalls(standin: StandinServer): string[] {
  return standin.requestLog
    .list()
    .filter((request) => request.method !== "OPTIONS" && request.path.startsWith("/auth/") && request.path !== "/auth/device")
    .map((request) => `${request.method} ${request.path.split("?")[0]} ${request.status}`);
}

/** From the sign-in page to the talk screen with a code sent to a US number (typed as "555 010 0001"). */
export async function signInByPhone(host: SignInHost, standin: StandinServer, national: string): Promise<void> {
  await host.waitForText("Welcome back.");
  await host.fill("Phone number", national);
  await host.press("Continue");
  await host.waitForText("Enter your code.");
  await host.fill("Verification code", await lastCode(standin, `+1${national.replace(/\s/g, "")}`));
  await host.press("Sign in");
  await host.waitForPath("/talk");
}

function expiryMs(accessToken: string): number {
  const payload = accessToken.split(".")[1] ?? "";
  return (JSON.parse(Buffer.from(payload, "base64url").toString("utf8")) as { exp: number }).exp * 1000;
}

/**
 * A link sign-in of a new account (which has no phone), then the add-phone step after the access token
 * has expired: the stand-in refuses the first verification with 401 and the page must renew its session
 * once and send the verification again. Answers the access token the link gave.
 */
export async function addPhoneAfterExpiry(host: SignInHost, standin: StandinServer, email: string, national: string): Promise<string> {
  await host.waitForText("Welcome back.");
  await host.press("Email");
  await host.fill("Email address", email);
  await host.press("Send link");
  await host.waitForText("Check your inbox.");
  await host.open(`/auth/callback?token=${encodeURIComponent(await lastLinkToken(standin, email))}`);
  await host.waitForText("One more step.");
  const linkToken = await host.stored("quvo_token");
  if (linkToken === null) throw new Error("the link sign-in stored no access token");

  await host.fill("Phone number", national);
  await host.press("Continue");
  await host.waitForText("Enter your code.");
  await host.fill("Verification code", await lastCode(standin, `+1${national.replace(/\s/g, "")}`));
  const wait = expiryMs(linkToken) + 250 - Date.now();
  if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
  await host.press("Sign in");
  await host.waitForPath("/talk");
  return linkToken;
}

export interface StreamedReply {
  status: number;
  /** How many pieces the body arrived in. */
  chunks: number;
  /** The body's "data: " lines, in order. */
  lines: string[];
}

/** A talk request of the signed-in page, read piece by piece as the stand-in streams it. */
export function streamTalkReply(host: SignInHost, standinUrl: string): Promise<StreamedReply> {
  return host.evaluate<StreamedReply>(`(async (url) => {
    const response = await fetch(url, {
      method: "POST",
      headers: { "Content-Type": "application/json", Authorization: "Bearer " + localStorage.getItem("quvo_token") },
      body: JSON.stringify({ messages: [{ role: "user", content: "Hello, what can you do?" }] }),
    });
    const reader = response.body.getReader();
    const decoder = new TextDecoder();
    let text = "";
    let chunks = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks += 1;
      text += decoder.decode(value, { stream: true });
    }
    return { status: response.status, chunks, lines: text.split("\\n").filter((line) => line.startsWith("data: ")) };
  })(${JSON.stringify(`${standinUrl}/talk`)})`);
}
