// Sign-in through the stand-in in both hosts: by phone code, and across an expired access token.
import { afterEach, describe, expect, it } from "vitest";
import type { StandinServer } from "../../standins/server/server";
import { startTestStandin } from "../native/drive/testStandin";
import { startAppHost, startChromiumHost, type SignInHost, type StartHost } from "./signInHosts";
import { addPhoneAfterExpiry, signInByPhone, signInCalls, streamTalkReply } from "./signInScenarios";

const kShortTokenSeconds = 2;

describe.each<[string, StartHost]>([
  ["Chromium", startChromiumHost],
  ["the app", startAppHost],
])("sign-in in %s", (_host, startHost) => {
  let standin: StandinServer | undefined;
  let host: SignInHost | undefined;

  async function start(tokenTtlSeconds: number): Promise<[SignInHost, StandinServer]> {
    // Paced, so that the streamed reply arrives in several chunks.
    standin = await startTestStandin({ tokenTtlSeconds, streamDelayMs: 40 });
    host = await startHost(standin);
    return [host, standin];
  }

  afterEach(async () => {
    await host?.close();
    await standin?.close();
    host = undefined;
    standin = undefined;
  });

  it("signs in with a code sent to a phone, and the session's talk request streams a reply to its end", async () => {
    const [page, server] = await start(3600);
    await page.open("/signin");
    await signInByPhone(page, server, "555 010 0001");

    expect(signInCalls(server)).toEqual(["POST /auth/phone/start 200", "POST /auth/phone/verify 200"]);
    const accessToken = await page.stored("quvo_token");
    expect(server.services.tokens.checkAccess(accessToken ?? "")).toMatchObject({ ok: true });
    expect(server.services.state.users.map((user) => user.phone)).toEqual(["+15550100001"]);
    expect(await page.stored("quvo_refresh_token")).not.toBeNull();

    const reply = await streamTalkReply(page, server.url);
    expect(reply.status).toBe(200);
    expect(reply.chunks).toBeGreaterThan(1);
    expect(reply.lines.length).toBeGreaterThan(2);
    expect(reply.lines.at(-1)).toBe("data: [DONE]");
    expect(reply.lines.slice(0, -1).every((line) => typeof JSON.parse(line.slice(6)) === "object")).toBe(true);
  });

  it("renews an expired session once when the server answers 401, and the repeated request succeeds", async () => {
    const [page, server] = await start(kShortTokenSeconds);
    await page.open("/signin");
    const linkToken = await addPhoneAfterExpiry(page, server, "ada@example.com", "555 010 0002");

    expect(server.services.tokens.checkAccess(linkToken)).toEqual({ ok: false, reason: "expired" });
    // Up to the repeated verification; with tokens this short-lived, the signed-in page's own later
    // requests (usage events, memory sync) may renew the session again afterwards.
    const calls = signInCalls(server);
    expect(calls.slice(0, calls.indexOf("POST /auth/phone/verify 200") + 1)).toEqual([
      "POST /auth/magic-link 200",
      "GET /auth/magic-link/verify 200",
      "POST /auth/phone/start 200",
      "POST /auth/phone/verify 401",
      "POST /auth/refresh 200",
      "POST /auth/phone/verify 200",
    ]);
    // Both verifications spoke as the signed-in account: the refused one with the expired token.
    const verifications = server.requestLog.list().filter((r) => r.method === "POST" && r.path === "/auth/phone/verify");
    expect(verifications.map((request) => request.hasAuthorization)).toEqual([true, true]);
    // The phone joined the account the link signed in to, rather than making a second one.
    const accounts = server.services.state.users.map((user) => [user.email, user.phone]);
    expect(accounts).toEqual([["ada@example.com", "+15550100002"]]);
    expect(await page.stored("quvo_token")).not.toBe(linkToken);
  });
});
