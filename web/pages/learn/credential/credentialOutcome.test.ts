// What a failed credential request tells the user.
import { describe, expect, it } from "vitest";
import { ApiError } from "../../../api";
import { credentialOutcome, credentialScore } from "./credentialOutcome";

describe("credentialOutcome", () => {
  it.each<[string, unknown, string]>([
    ["401", new ApiError(401, "Sign-in required"), "signIn"],
    ["503 with any body", new ApiError(503, "busy"), "comingSoon"],
    ["502 naming credentials_enabled", new ApiError(502, '{"error":"CREDENTIALS_ENABLED is off"}'), "comingSoon"],
    ["500 naming the identity domain", new ApiError(500, "cannot reach PELNO.ID"), "comingSoon"],
    ["500 saying not configured", new ApiError(500, "issuer not configured"), "comingSoon"],
    ["500 with another body", new ApiError(500, "boom"), "retry"],
    ["400 about a missing DID", new ApiError(400, '{"error":"User has no DID"}'), "needsSetup"],
    ["400 about something else", new ApiError(400, "bad score"), "retry"],
    ["404", new ApiError(404, "coming soon"), "retry"],
    ["a network failure", new TypeError("Failed to fetch"), "retry"],
  ])("%s is %s", (_case, error, outcome) => {
    expect(credentialOutcome(error)).toBe(outcome);
  });

  it.each([
    [0.5, 0.5],
    [1.4, 1],
    [-1, 0],
    [Number.NaN, 0],
  ])("sends the score %f as %f", (score, sent) => {
    expect(credentialScore(score)).toBe(sent);
  });
});
