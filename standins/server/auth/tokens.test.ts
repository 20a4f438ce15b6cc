// Access tokens expire and are refused with 401; refresh hands out a new pair and spends the old refresh token.
// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { send, signIn, startTestStandin, type Session, type TestStandin } from "../test/harness";

let standin: TestStandin;
beforeEach(async () => {
  standin = await startTestStandin({ tokenTtlSeconds: 60 });
});
afterEach(() => standin.close());

const me = (token: string) => send(standin, "GET", "/user/me", undefined, token);
const refresh = (refreshToken: string) => send(standin, "POST", "/auth/refresh", { refresh_token: refreshToken });

describe("access tokens", () => {
  it("carry the configured lifetime in exp", async () => {
    const session = await signIn(standin);
    const payload = JSON.parse(Buffer.from(session.access_token.split(".")[1]!, "base64url").toString()) as {
      exp: number;
      iat: number;
    };
    expect(payload.exp - payload.iat).toBe(60);
    expect(payload.iat).toBe(Math.floor(standin.clock.now() / 1000));
  });

  it("are refused once expired, and the refreshed one is accepted", async () => {
    const session = await signIn(standin);
    expect((await me(session.access_token)).status).toBe(200);
    standin.clock.advance(60_000);
    const expired = await me(session.access_token);
    expect(expired.status).toBe(401);
    expect(await expired.json()).toEqual({ error: "Token expired" });

    const renewed = (await (await refresh(session.refresh_token)).json()) as Session;
    expect((await me(renewed.access_token)).status).toBe(200);
  });

  it.each([
    ["a payload swapped for another user's", (t: string) => {
      const [header, , signature] = t.split(".");
      const forged = Buffer.from(JSON.stringify({ sub: "user-2", exp: 4_000_000_000 })).toString("base64url");
      return `${header}.${forged}.${signature}`;
    }],
    ["a changed signature", (t: string) => `${t.slice(0, -3)}${t.endsWith("AAA") ? "BBB" : "AAA"}`],
    ["a token of two parts", (t: string) => t.split(".").slice(0, 2).join(".")],
    ["garbage", () => "not-a-token"],
  ])("refuses %s", async (_, spoil) => {
    const session = await signIn(standin);
    const response = await me(spoil(session.access_token));
    expect(response.status).toBe(401);
    expect(await response.json()).toEqual({ error: "Invalid token" });
  });

  it("refuses a token signed by an earlier start of the stand-in", async () => {
    const session = await signIn(standin);
    const other = await startTestStandin();
    try {
      expect((await send(other, "GET", "/user/me", undefined, session.access_token)).status).toBe(401);
    } finally {
      await other.close();
    }
  });
});

describe("refresh rotation", () => {
  it("spends the old refresh token and keeps the new one working", async () => {
    const session = await signIn(standin);
    const first = await refresh(session.refresh_token);
    expect(first.status).toBe(200);
    const rotated = (await first.json()) as Session;
    expect(rotated.refresh_token).not.toBe(session.refresh_token);

    const replay = await refresh(session.refresh_token);
    expect(replay.status).toBe(401);
    expect(await replay.json()).toEqual({ error: "Refresh token invalid or already used" });
    expect((await refresh(rotated.refresh_token)).status).toBe(200);
  });

  it("refuses an unknown refresh token and a missing one", async () => {
    expect((await refresh("made-up")).status).toBe(401);
    expect((await send(standin, "POST", "/auth/refresh", {})).status).toBe(400);
  });

  it("refuses a refresh token after thirty days", async () => {
    const session = await signIn(standin);
    standin.clock.advance(30 * 24 * 3600 * 1000);
    expect((await refresh(session.refresh_token)).status).toBe(401);
  });
});
