// The second backend under "/second": its user record, permit applications and permit checks.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signedInStandin } from "../test/harness";

const live = signedInStandin();

describe("second backend", () => {
  it("knows the signed-in user, and nobody without a token", async () => {
    expect(await (await send(live.standin, "GET", "/second/users/me", undefined, live.session.access_token)).json()).toMatchObject({
      phone_number: "+15550001111",
    });
    expect((await send(live.standin, "GET", "/second/users/me")).status).toBe(401);
  });

  it("takes an application, scores how complete it is and lists it first", async () => {
    const apply = (form: Record<string, string>) =>
      send(live.standin, "POST", "/second/permits", { permit_type_id: "vehicle", form_data: form }, live.session.access_token);
    await apply({ vehicle_type: "Taxi/rideshare", registration: "AB 123" });
    const response = await apply({ vehicle_type: "Bus", registration: "  " });
    expect(response.status).toBe(201);
    expect(((await response.json()) as { application: unknown }).application).toMatchObject({
      status: "submitted",
      permit_number: null,
      ai_completeness_score: 50,
      permit_type_id: "vehicle",
      permit_type_name: "Vehicle / Transport Permit",
    });
    const listed = await send(live.standin, "GET", "/second/permits/applications", undefined, live.session.access_token);
    const list = (await listed.json()) as {
      data: { ai_completeness_score: number }[];
    };
    expect(list.data.map((a) => a.ai_completeness_score)).toEqual([50, 100]);
  });

  it.each([
    ["an unknown type", { permit_type_id: "fishing", form_data: {} }],
    ["form values that are not texts", { permit_type_id: "health", form_data: { capacity: 20 } }],
  ])("refuses %s", async (_, body) => {
    expect((await send(live.standin, "POST", "/second/permits", body, live.session.access_token)).status).toBe(400);
  });

  it.each([
    ["a number in force", "BL-2026-00417", { valid: true, revoked: false, issued_at: "2026-01-12T00:00:00.000Z", expires_at: "2027-01-12T00:00:00.000Z" }],
    ["a revoked number, in any case", "cp-2025-00102", { valid: false, revoked: true, permit_number: "CP-2025-00102" }],
    ["a number it never issued", "PRM-2026-0001", { valid: false, revoked: false, permit_number: "PRM-2026-0001", issued_at: null, expires_at: null }],
  ])("checks %s", async (_, number, expected) => {
    expect(await (await send(live.standin, "GET", `/second/permits/verify/${number}`)).json()).toMatchObject(expected);
  });
});
