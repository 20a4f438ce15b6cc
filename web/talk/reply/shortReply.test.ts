// The short reply: spans removed, cut to 120 characters, never inside a character.
import { describe, expect, it } from "vitest";
import { firstCodePoints } from "../codePoints";
import { shortReply } from "./shortReply";

describe("the short reply", () => {
  it.each([
    ["bracketed spans go before the trim", "  [note] Hello there [x]  ", "Hello there"],
    ["a bracket closed only on a later line stays", "See [the\nlist] now", "See [the\nlist] now"],
    ["a span with nothing inside goes", "a[]b", "ab"],
    ["a reply of spans only is empty", "[a][b]", ""],
  ])("%s", (_case, reply, expected) => {
    expect(shortReply(reply)).toBe(expected);
  });

  it("keeps 120 characters, counted after the spans are removed", () => {
    const long = `[shape:star]${"a".repeat(130)}`;
    expect(shortReply(long)).toBe("a".repeat(120));
  });

  it("never cuts inside a character outside the basic plane", () => {
    const reply = `${"b".repeat(119)}😀😀`;
    const cut = shortReply(reply);
    expect(cut).toBe(`${"b".repeat(119)}😀`);
  });
});

describe("firstCodePoints", () => {
  it.each([
    ["", 3, ""],
    ["abc", 0, ""],
    ["abc", 5, "abc"],
    ["😀a😀", 2, "😀a"],
  ])("%j cut to %d is %j", (text, count, expected) => {
    expect(firstCodePoints(text, count)).toBe(expected);
  });
});
