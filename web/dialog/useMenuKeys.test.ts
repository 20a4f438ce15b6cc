// The menu keys: where each one takes the focus from an item, from outside the items, and at the ends.
import { describe, expect, it } from "vitest";
import { menuItemFor } from "./useMenuKeys";

const items = ["first", "middle", "last"].map((name) => Object.assign(document.createElement("button"), { name }));
const outside = document.createElement("button");

describe("menuItemFor", () => {
  it.each([
    ["ArrowDown", "first", "middle"],
    ["ArrowDown", "last", "first"],
    ["ArrowUp", "first", "last"],
    ["ArrowUp", "middle", "first"],
    ["Home", "last", "first"],
    ["End", "first", "last"],
    ["ArrowDown", null, "first"],
    ["ArrowUp", null, "last"],
    ["Tab", "first", null],
    ["ArrowLeft", "middle", null],
  ])("%s from %s goes to %s", (key, from, to) => {
    const active = from === null ? outside : items.find((item) => item.name === from)!;
    expect((menuItemFor(items, active, key) as HTMLButtonElement | null)?.name ?? null).toBe(to);
  });

  it("moves nowhere in a menu without items", () => {
    expect(menuItemFor([], outside, "ArrowDown")).toBeNull();
  });
});
