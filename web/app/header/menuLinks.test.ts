// Which of the menu's links is the current page.
import { describe, expect, it } from "vitest";
import { adminHref, isCurrentLink } from "./menuLinks";

describe("the current link", () => {
  it.each([
    ["/talk", "/talk", true],
    ["/talk", "/talk/x", false],
    ["/documents", "/documents", true],
    ["/documents", "/documents/42", true],
    ["/documents", "/brief", false],
    ["/connect", "/connect/google", true],
    [adminHref, "/admin/users", true],
    ["/profile", "/", false],
  ])("%s on %s: %s", (href, pathname, isCurrent) => {
    expect(isCurrentLink(href, pathname)).toBe(isCurrent);
  });
});
