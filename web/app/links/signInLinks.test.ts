// Which sign-in links become a visit to the callback.
import { describe, expect, it } from "vitest";
import { pathOfSignInLink } from "./signInLinks";

describe("sign-in links", () => {
  it.each([
    ["quvo://auth/callback?token=abc", "/auth/callback?token=abc"],
    ["quvo://auth/callback?token=a%2Bb", "/auth/callback?token=a%2Bb"],
    ["https://quvo.app/auth/callback?ref=x&token=t%20u", "/auth/callback?token=t%20u"],
    ["quvo://signin?token=abc", null],
    ["quvo://auth/callback", null],
    ["quvo://auth/callback?token=", null],
    ["auth/callback?token=abc", null],
  ])("%s leads to %s", (link, expected) => {
    expect(pathOfSignInLink(link)).toBe(expected);
  });
});
