import { describe, expect, it } from "vitest";
import { parsedUrl } from "./parsedUrl";

describe("parsedUrl", () => {
  it.each([
    ["an absolute address", "https://quvo.example/a?b=1", undefined, "https://quvo.example/a?b=1"],
    ["a path against the page's address", "/talk?x=1", "quvo-app://localhost/signin", "quvo-app://localhost/talk?x=1"],
    ["a deep link of the app's own scheme", "quvo://connect/slack?code=1", undefined, "quvo://connect/slack?code=1"],
  ])("reads %s", (_name, text, base, href) => {
    expect(parsedUrl(text, base)?.href).toBe(href);
  });

  it.each([
    ["plain words", "not an address"],
    ["an empty text", ""],
    ["a path without a base", "/talk"],
    ["a host with a space", "https://quvo .example/"],
  ])("reads %s as no address", (_name, text) => {
    expect(parsedUrl(text)).toBeNull();
  });
});
