// The focus trap's choice of the next element at either end of a sheet.
import { describe, expect, it } from "vitest";
import { wrappedFocus } from "./dialogFocus";

function sheet(): HTMLElement {
  const container = document.createElement("div");
  container.innerHTML = `<button id="first"></button><span tabindex="-1" id="skipped"></span><a href="/x" id="middle"></a>
    <button tabindex="-1" id="unreachable"></button><input id="last" />`;
  document.body.append(container);
  return container;
}

describe("the focus trap", () => {
  it.each([
    ["last", false, "first"],
    ["first", true, "last"],
    ["middle", false, null],
    ["middle", true, null],
    [null, false, "first"],
    [null, true, "last"],
  ])("from %s (backwards: %s) goes to %s", (from, backwards, to) => {
    const container = sheet();
    const active = from ? container.querySelector(`#${from}`) : document.body;
    expect(wrappedFocus(container, active, backwards)?.id ?? null).toBe(to);
    container.remove();
  });

  it("lets the browser move the focus in a sheet with nothing to focus", () => {
    const empty = document.createElement("div");
    expect(wrappedFocus(empty, null, false)).toBeNull();
  });
});
