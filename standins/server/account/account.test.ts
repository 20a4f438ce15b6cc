// The signed-in account paths: preferences, devices, passkeys, phone and e-mail, referral, export, deletion.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { codeFromLog, send, signIn, signedInStandin } from "../test/harness";

const live = signedInStandin();

async function read<T>(response: Promise<Response>): Promise<[number, T]> {
  const answer = await response;
  return [answer.status, (await answer.json()) as T];
}

describe("account paths", () => {
  it.each([
    ["GET", "/user/prefs"],
    ["GET", "/auth/devices"],
    ["GET", "/auth/passkey/list"],
    ["GET", "/referral"],
    ["GET", "/user/export"],
    ["POST", "/user/delete"],
    ["POST", "/skills/suggest"],
  ])("refuse %s %s without a session", async (method, path) => {
    expect((await send(live.standin, method, path)).status).toBe(401);
  });

  it("keeps the preference record, defaulting to SMS off and e-mail on", async () => {
    const token = live.session.access_token;
    expect(await read(send(live.standin, "GET", "/user/prefs", undefined, token))).toEqual([
      200,
      { sms_enabled: false, email_enabled: true },
    ]);
    const patched = send(live.standin, "PATCH", "/user/prefs", { sms_enabled: true, email_enabled: true }, token);
    expect((await patched).status).toBe(200);
    expect((await read(send(live.standin, "GET", "/user/prefs", undefined, token)))[1]).toEqual({
      sms_enabled: true,
      email_enabled: true,
    });
  });

  it.each([
    [{}, 'Send "sms_enabled" or "email_enabled"'],
    [{ sms_enabled: "yes" }, '"sms_enabled" must be a boolean'],
  ])("refuses the preference body %j", async (body, error) => {
    const token = live.session.access_token;
    expect(await read(send(live.standin, "PATCH", "/user/prefs", body, token))).toEqual([400, { error }]);
    expect((await read(send(live.standin, "GET", "/user/prefs", undefined, token)))[1]).toMatchObject({ sms_enabled: false });
  });

  it("lists the registered devices with their last sighting and removes one by fingerprint", async () => {
    const token = live.session.access_token;
    await send(live.standin, "POST", "/auth/device", { fingerprint: "fp-desk", name: "Quvo on Linux" }, token);
    live.standin.clock.advance(60_000);
    await send(live.standin, "POST", "/auth/device", { fingerprint: "fp/phone", name: "Safari on iPhone" }, token);
    const [, listed] = await read<{ devices: unknown[] }>(send(live.standin, "GET", "/auth/devices", undefined, token));
    expect(listed.devices).toEqual([
      { fingerprint: "fp/phone", name: "Safari on iPhone", last_seen: "2026-01-05T09:01:00.000Z" },
      { fingerprint: "fp-desk", name: "Quvo on Linux", last_seen: "2026-01-05T09:00:00.000Z" },
    ]);
    expect((await send(live.standin, "DELETE", `/auth/devices/${encodeURIComponent("fp/phone")}`, undefined, token)).status).toBe(200);
    expect((await send(live.standin, "DELETE", "/auth/devices/fp-unknown", undefined, token)).status).toBe(404);
    const [, after] = await read<{ devices: { fingerprint: string }[] }>(send(live.standin, "GET", "/auth/devices", undefined, token));
    expect(after.devices.map((device) => device.fingerprint)).toEqual(["fp-desk"]);
  });

  it("links a new number with its code and refuses another account's number", async () => {
    const token = live.session.access_token;
    await signIn(live.standin, "+15550002222");
    await send(live.standin, "POST", "/auth/phone/start", { phone: "+15550003333" }, token);
    expect(await read(send(live.standin, "POST", "/auth/phone/link", { phone: "+15550003333", code: "000000x" }, token))).toEqual([
      400,
      { error: "Incorrect code" },
    ]);
    const code = codeFromLog(live.standin, "+15550003333");
    expect(await read(send(live.standin, "POST", "/auth/phone/link", { phone: "+1 555 000 3333", code }, token))).toEqual([
      200,
      { phone_number: "+15550003333" },
    ]);
    await send(live.standin, "POST", "/auth/phone/start", { phone: "+15550002222" }, token);
    const taken = { phone: "+15550002222", code: codeFromLog(live.standin, "+15550002222") };
    expect((await send(live.standin, "POST", "/auth/phone/link", taken, token)).status).toBe(409);
    const [, me] = await read<{ phone_number: string }>(send(live.standin, "GET", "/user/me", undefined, token));
    expect(me.phone_number).toBe("+15550003333");
  });

  it("sets the e-mail address, refusing a malformed one", async () => {
    const token = live.session.access_token;
    expect((await send(live.standin, "POST", "/auth/update-email", { email: "not an address" }, token)).status).toBe(400);
    expect(await read(send(live.standin, "POST", "/auth/update-email", { email: " Ana@Example.com " }, token))).toEqual([
      200,
      { email: "ana@example.com" },
    ]);
  });

  it("gives each account its own stable referral link", async () => {
    const first = await read<{ url: string }>(send(live.standin, "GET", "/referral", undefined, live.session.access_token));
    const again = await read<{ url: string }>(send(live.standin, "GET", "/referral", undefined, live.session.access_token));
    const other = await signIn(live.standin, "+15550009999");
    const theirs = await read<{ url: string }>(send(live.standin, "GET", "/referral", undefined, other.access_token));
    expect(first[1].url).toMatch(/^https:\/\/quvo\.app\/r\/[0-9A-Z]{7}$/);
    expect(again[1]).toEqual(first[1]);
    expect(theirs[1].url).not.toBe(first[1].url);
  });

  it("exports the account's data and nobody else's, then deletes it all", async () => {
    const token = live.session.access_token;
    const other = await signIn(live.standin, "+15550008888");
    await send(live.standin, "POST", "/auth/device", { fingerprint: "fp-mine", name: "Mine" }, token);
    await send(live.standin, "POST", "/auth/device", { fingerprint: "fp-theirs", name: "Theirs" }, other.access_token);
    await send(live.standin, "POST", "/skills/suggest", { name: "Bread  Baking" }, token);
    const [, exported] = await read<Record<string, unknown>>(send(live.standin, "GET", "/user/export", undefined, token));
    expect(exported).toMatchObject({
      account: { phone_number: "+15550001111" },
      notification_prefs: { sms_enabled: false, email_enabled: true },
      devices: [{ fingerprint: "fp-mine", name: "Mine" }],
      skill_suggestions: [{ name: "Bread Baking" }],
    });
    expect(JSON.stringify(exported)).not.toContain("fp-theirs");

    expect((await send(live.standin, "POST", "/user/delete", undefined, token)).status).toBe(200);
    expect((await send(live.standin, "GET", "/user/me", undefined, token)).status).toBe(401);
    const { state } = live.standin.server.services;
    expect(state.devices.map((device) => device.fingerprint)).toEqual(["fp-theirs"]);
    expect(state.skillSuggestions).toEqual([]);
    expect(Object.values(state.refreshTokens).every((record) => record.userId !== "user-1")).toBe(true);
    expect((await send(live.standin, "POST", "/auth/refresh", { refresh_token: live.session.refresh_token })).status).toBe(401);
  });

  it("takes the whole name in one field", async () => {
    const token = live.session.access_token;
    expect((await send(live.standin, "PATCH", "/auth/name", { name: "  Ana María López " }, token)).status).toBe(200);
    const [, me] = await read<{ first_name: string; last_name: string }>(send(live.standin, "GET", "/user/me", undefined, token));
    expect(me).toMatchObject({ first_name: "Ana", last_name: "María López" });
    expect((await send(live.standin, "PATCH", "/auth/name", { name: " " }, token)).status).toBe(400);
  });
});
