// Which access tokens must be renewed before use, read from their claims, whatever their encoding.
import { describe, expect, it } from "vitest";
import { jwt } from "../test/fakeServer";
import { tokenExpiresSoon } from "./tokenExpiry";

const nowMs = 1_000_500;

describe("tokenExpiresSoon", () => {
  it.each([
    ["no token", null, false],
    ["exp 299 s away", jwt({ exp: 1299.5 }), true],
    ["exp 299.5 s away (fractional now)", jwt({ exp: 1300 }), true],
    ["exp 300 s away", jwt({ exp: 1300.5 }), false],
    ["exp well ahead", jwt({ exp: 5000 }), false],
    ["a payload with base64url characters and no padding", jwt({ exp: 5000, sub: ">>>???" }), false],
    ["no exp", jwt({ sub: "user" }), true],
    ["a payload that is not an object", `a.${btoa("42")}.c`, true],
    ["a payload that is not JSON", `a.${btoa("{exp:")}.c`, true],
    ["no payload part", "opaque-token", true],
  ])("%s", (_case, token, expected) => {
    expect(tokenExpiresSoon(token, nowMs)).toBe(expected);
  });

  it("the base64url fixture really uses the url-safe alphabet", () => {
    expect(jwt({ exp: 5000, sub: ">>>???" }).split(".")[1]).toMatch(/[-_]/);
  });
});
