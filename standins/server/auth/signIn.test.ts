// Sign-in by phone code and by magic link, the add-phone and name steps, and device registration.
// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { codeFromLog, send, signIn, startTestStandin, type TestStandin } from "../test/harness";

let standin: TestStandin;
beforeEach(async () => {
  standin = await startTestStandin();
});
afterEach(() => standin.close());

async function errorOf(response: Response): Promise<[number, string]> {
  return [response.status, ((await response.json()) as { error: string }).error];
}

describe("phone code", () => {
  it("signs in end to end with the code printed to the log", async () => {
    const start = await send(standin, "POST", "/auth/phone/start", { phone: "+44 (20) 7946-0000", device_fp: "fp-1" });
    expect(start.status).toBe(200);
    const code = codeFromLog(standin, "+442079460000");
    expect(code).toMatch(/^\d{6}$/);

    const verify = await send(standin, "POST", "/auth/phone/verify", {
      phone: "+44 20 7946 0000",
      code,
      session_id: "s-1",
      user_region: "GB",
      consent_at: "2026-01-05T09:00:00.000Z",
    });
    expect(verify.status).toBe(200);
    const session = (await verify.json()) as { access_token: string; refresh_token: string; has_name: boolean };
    expect(session.access_token.split(".")).toHaveLength(3);
    expect(session.refresh_token).not.toBe("");

    const me = await send(standin, "GET", "/user/me", undefined, session.access_token);
    expect(await me.json()).toMatchObject({ phone_number: "+442079460000", has_name: false, user_region: "GB" });
  });

  it("accepts the fixed test code and only that", async () => {
    const fixed = await startTestStandin({ fixedCode: "123456" });
    try {
      await send(fixed, "POST", "/auth/phone/start", { phone: "+15550003333" });
      expect((await send(fixed, "POST", "/auth/phone/verify", { phone: "+15550003333", code: "654321" })).status).toBe(400);
      const ok = await send(fixed, "POST", "/auth/phone/verify", { phone: "+15550003333", code: "123456" });
      expect(ok.status).toBe(200);
    } finally {
      await fixed.close();
    }
  });

  it("signs the same number into the same account again", async () => {
    const first = await signIn(standin, "+15550004444");
    const second = await signIn(standin, "+15550004444");
    const idOf = async (token: string) =>
      ((await (await send(standin, "GET", "/user/me", undefined, token)).json()) as { id: string }).id;
    expect(await idOf(second.access_token)).toBe(await idOf(first.access_token));
  });

  it.each([
    ["a number without country code", "555 000 0000", 400, "Invalid phone number"],
    ["letters", "+1 555 CALL NOW", 400, "Invalid phone number"],
  ])("refuses to send a code to %s", async (_, phone, status, error) => {
    expect(await errorOf(await send(standin, "POST", "/auth/phone/start", { phone }))).toEqual([status, error]);
  });

  // The sign-in page maps these texts by substring: "no active code", "incorrect code", "too many".
  it("answers wrong, missing and spent codes with the texts the page recognises", async () => {
    const phone = "+15550005555";
    const verify = (code: string) => send(standin, "POST", "/auth/phone/verify", { phone, code });
    expect((await errorOf(await verify("000000")))[1].toLowerCase()).toContain("no active code");

    await send(standin, "POST", "/auth/phone/start", { phone });
    const code = codeFromLog(standin, phone);
    const wrong = code === "111111" ? "222222" : "111111";
    for (let attempt = 1; attempt < 5; attempt += 1) {
      expect((await errorOf(await verify(wrong)))[1].toLowerCase()).toContain("incorrect code");
    }
    const [status, error] = await errorOf(await verify(wrong));
    expect(status).toBe(429);
    expect(error.toLowerCase()).toContain("too many");
    // Too many guesses spend the code: even the right one no longer works.
    expect((await errorOf(await verify(code)))[1].toLowerCase()).toContain("no active code");
  });

  it("lets a code expire after ten minutes", async () => {
    const phone = "+15550006666";
    await send(standin, "POST", "/auth/phone/start", { phone });
    standin.clock.advance(10 * 60 * 1000);
    const response = await send(standin, "POST", "/auth/phone/verify", { phone, code: codeFromLog(standin, phone) });
    expect(response.status).toBe(400);
  });

  it("uses a code once", async () => {
    const phone = "+15550007777";
    await send(standin, "POST", "/auth/phone/start", { phone });
    const code = codeFromLog(standin, phone);
    expect((await send(standin, "POST", "/auth/phone/verify", { phone, code })).status).toBe(200);
    expect((await send(standin, "POST", "/auth/phone/verify", { phone, code })).status).toBe(400);
  });

  it("shows the last code on the test surface", async () => {
    await send(standin, "POST", "/auth/phone/start", { phone: "+1 555 000 8888" });
    const response = await send(standin, "GET", "/__standin/last-code?phone=%2B15550008888");
    expect(await response.json()).toEqual({ phone: "+15550008888", code: codeFromLog(standin, "+15550008888") });
  });
});

describe("magic link", () => {
  async function linkToken(email: string): Promise<string> {
    expect((await send(standin, "POST", "/auth/magic-link", { email })).status).toBe(200);
    const line = standin.logs.find((l) => l.startsWith(`[standin] sign-in link for ${email.toLowerCase()}: `));
    const link = new URL(line!.slice(line!.lastIndexOf(" ") + 1));
    expect(`${link.protocol}//${link.host}${link.pathname}`).toBe("quvo://auth/callback");
    return link.searchParams.get("token")!;
  }

  it("signs in with the printed link, once, and asks for phone and name", async () => {
    const token = await linkToken("Ada@Example.org");
    const verify = () => send(standin, "GET", `/auth/magic-link/verify?token=${encodeURIComponent(token)}`);
    const first = await verify();
    expect(first.status).toBe(200);
    expect(await first.json()).toMatchObject({ has_phone: false, has_name: false });
    expect(await errorOf(await verify())).toEqual([401, "Sign-in link invalid or expired."]);
  });

  it("adds a phone to the link account, then a name", async () => {
    const token = await linkToken("grace@example.org");
    const link = (await (await send(standin, "GET", `/auth/magic-link/verify?token=${token}`)).json()) as {
      access_token: string;
    };
    const withPhone = await signIn(standin, "+15550009999", link.access_token);
    const named = await send(standin, "PATCH", "/auth/name", { first_name: " Grace ", last_name: "" }, withPhone.access_token);
    expect(named.status).toBe(200);

    const me = await (await send(standin, "GET", "/user/me", undefined, link.access_token)).json();
    expect(me).toMatchObject({ email: "grace@example.org", phone_number: "+15550009999", first_name: "Grace", has_name: true });
  });

  it("will not move a number that belongs to another account", async () => {
    await signIn(standin, "+15550001234");
    const token = await linkToken("other@example.org");
    const link = (await (await send(standin, "GET", `/auth/magic-link/verify?token=${token}`)).json()) as {
      access_token: string;
    };
    await send(standin, "POST", "/auth/phone/start", { phone: "+15550001234" }, link.access_token);
    const verify = await send(
      standin,
      "POST",
      "/auth/phone/verify",
      { phone: "+15550001234", code: codeFromLog(standin, "+15550001234") },
      link.access_token,
    );
    expect(verify.status).toBe(409);
  });

  it.each([
    ["an address without a domain", { email: "ada@" }, 400],
    ["no address", {}, 400],
  ])("refuses %s", async (_, body, status) => {
    expect((await send(standin, "POST", "/auth/magic-link", body)).status).toBe(status);
  });
});

describe("device and name", () => {
  it("needs a signed-in user", async () => {
    expect((await send(standin, "POST", "/auth/device", { fingerprint: "fp-1", name: "Quvo on Linux" })).status).toBe(401);
    expect((await send(standin, "PATCH", "/auth/name", { first_name: "Ada" })).status).toBe(401);
  });

  it("registers a device once per fingerprint", async () => {
    const session = await signIn(standin);
    for (const name of ["Quvo on Linux", "Quvo on macOS"]) {
      const response = await send(standin, "POST", "/auth/device", { fingerprint: "fp-abc", name }, session.access_token);
      expect(response.status).toBe(200);
    }
    expect(standin.server.services.state.devices).toEqual([
      expect.objectContaining({ fingerprint: "fp-abc", name: "Quvo on macOS" }),
    ]);
  });

  it("refuses a blank first name", async () => {
    const session = await signIn(standin);
    const response = await send(standin, "PATCH", "/auth/name", { first_name: "  " }, session.access_token);
    expect(response.status).toBe(400);
  });
});
