// Which redirects a finished sign-in follows: only paths on this site.
import { describe, expect, it } from "vitest";
import { redirectTarget } from "./redirectTarget";

describe("the destination after sign-in", () => {
  it.each([
    ["https://quvo.app/signin?redirect=x", null, "/talk"],
    ["https://quvo.app/signin", "/account", "/account"],
    ["https://quvo.app/signin", "/see?mode=live#top", "/see?mode=live#top"],
    ["https://quvo.app/signin", "https://evil.example/account", "/talk"],
    ["https://quvo.app/signin", "//evil.example/account", "/talk"],
    ["https://quvo.app/signin", "account", "/talk"],
    ["https://quvo.app/signin", "", "/talk"],
    ["https://quvo.app/signin", "/\\evil.example", "/talk"],
    ["https://quvo.app/signin", "/\t/evil.example", "/talk"],
    ["quvo-app://localhost/signin", "/account", "/account"],
    ["quvo-app://localhost/signin", "//evil.example", "/talk"],
  ])("from %s, redirect %j leads to %s", (page, value, expected) => {
    expect(redirectTarget(value, page)).toBe(expected);
  });
});
