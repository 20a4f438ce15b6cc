// Reading applications and checks from the server, the stand-in application and the form's rule.
import { describe, expect, it } from "vitest";
import { applicationsOf, permitCheckOf, placeholderApplication } from "./permitApplication";
import { canApply, permitTypeById } from "./permitTypes";

const business = permitTypeById("business")!;
const row = { id: "a1b2c3d4e5f6", permit_number: null, status: "submitted", ai_completeness_score: 75, submitted_at: "2026-03-09T10:00:00Z", issued_at: null, permit_type_id: "business", permit_type_name: "Business License" };

describe("applications from the server", () => {
  it.each([
    ["data", { data: [row], applications: [] }, 1],
    ["applications when there is no data", { applications: [row, { ...row, id: 7 }] }, 2],
    ["nothing from another shape", [row], 0],
  ])("are read from %s", (_, answer, count) => {
    expect(applicationsOf(answer)).toHaveLength(count);
  });

  it("reads a number id as text and a missing score as none, skipping rows without an id", () => {
    expect(applicationsOf({ data: [{ ...row, id: 7, ai_completeness_score: "high" }, { status: "draft" }] })).toEqual([
      { id: "7", permitNumber: null, status: "submitted", completenessScore: null, submittedAt: "2026-03-09T10:00:00Z", issuedAt: null, permitTypeId: "business", permitTypeName: "Business License" },
    ]);
  });
});

it("stands in for an application the server took without returning it", () => {
  const now = new Date(Date.UTC(2026, 2, 9, 12, 0));
  expect(placeholderApplication(business, now)).toEqual({
    id: String(now.getTime()), permitNumber: null, status: "submitted", completenessScore: null,
    submittedAt: "2026-03-09T12:00:00.000Z", issuedAt: null, permitTypeId: "business", permitTypeName: "Business License",
  });
});

it.each([
  [{ valid: true, revoked: false, permit_number: "BL-1" }, { valid: true, revoked: false, permitNumber: "BL-1" }],
  [{ valid: "yes", revoked: 1 }, { valid: false, revoked: false, permitNumber: "asked" }],
  ["not an object", { valid: false, revoked: false, permitNumber: "asked", issuedAt: null, expiresAt: null }],
])("reads the check %j", (answer, expected) => {
  expect(permitCheckOf(answer, "asked")).toMatchObject(expected);
});

it.each([
  [{ business_name: "Blue Café", business_type: "LLC", address: "1 Duke St", start_date: "2026-04-01" }, true],
  [{ business_name: "Blue Café", business_type: "LLC", address: "   ", start_date: "2026-04-01" }, false],
  [{ business_name: "Blue Café", business_type: "", address: "1 Duke St", start_date: "2026-04-01" }, false],
])("can apply with %j: %s", (values, expected) => {
  expect(canApply(business, values)).toBe(expected);
});

it("lets optional fields stay empty", () => {
  expect(canApply(permitTypeById("vehicle")!, { vehicle_type: "Bus", registration: "PB 1234" })).toBe(true);
});
