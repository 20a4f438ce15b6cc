// Who is staff: phones by their digits and "+", e-mails without regard to case; blanks name nobody.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { User } from "../auth/state";
import { parseOptions } from "../options";
import { isStaff } from "./staffContacts";

const user = (phone: string | null, email: string | null): User => ({
  id: "user-1",
  phone,
  email,
  firstName: "",
  lastName: "",
  region: null,
  consentAt: null,
  referralCode: null,
  createdAt: "2026-01-01T00:00:00.000Z",
});

describe("staff contacts", () => {
  const staff = parseOptions(["0", "--staff", " +1 555 010-0100 , Ops@Example.com,, "], {}).staff;

  it("reads a comma-separated list, dropping blanks", () => {
    expect(staff).toEqual(["+15550100100", "ops@example.com"]);
  });

  it.each([
    ["the listed phone", user("+15550100100", null), true],
    ["the listed e-mail in other case", user(null, "OPS@example.COM"), true],
    ["another phone", user("+15550100101", "someone@example.com"), false],
    ["no contact at all", user(null, null), false],
  ])("%s", (_case, candidate, expected) => {
    expect(isStaff(candidate, staff)).toBe(expected);
  });

  it("names nobody with an empty list", () => {
    expect(isStaff(user("+15550100100", null), [])).toBe(false);
  });
});
