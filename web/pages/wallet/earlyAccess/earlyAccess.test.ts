// The early-access form's prefill and its checks.
import { describe, expect, it } from "vitest";
import { earlyAccessProblem, earlyAccessStart } from "./earlyAccess";

describe("the early-access form", () => {
  const countries = [
    { isoCode: "JM", name: "Jamaica" },
    { isoCode: "GB", name: "United Kingdom" },
  ];
  const record = { email: "ama@example.com", region: "gb" };

  it.each([
    ["the saved location first", record, "JM", { email: "ama@example.com", country: "JM" }],
    ["the record's region without a saved location", record, "", { email: "ama@example.com", country: "GB" }],
    ["no country that matches the table", { email: "m@example.com", region: "Atlantis" }, "", { email: "m@example.com", country: "" }],
    ["nothing without a user record, not even the saved location", null, "JM", { email: "", country: "" }],
  ])("prefills %s", (_, user, saved, start) => {
    expect(earlyAccessStart(user, saved, countries)).toEqual(start);
  });

  it("checks the e-mail before the country", () => {
    expect(earlyAccessProblem("ama.example.com", "")).toBe("invalidEmail");
    expect(earlyAccessProblem("ama@example.com", "")).toBe("noCountry");
    expect(earlyAccessProblem("ama@example.com", "JM")).toBeNull();
  });
});
