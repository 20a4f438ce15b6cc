// The focus trap's choice of the next element at either end of a sheet, and Escape kept for the
// dialog on top of a stack.
import { describe, expect, it, vi } from "vitest";
import { holdKeyboard, wrappedFocus } from "./dialogFocus";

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

describe("Escape in a stack of dialogs", () => {
  const escape = () => window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", cancelable: true }));

  it("reaches the top dialog alone, then the one below once the top lets go", () => {
    const outer = { box: document.createElement("div"), onEscape: vi.fn() };
    const inner = { box: document.createElement("div"), onEscape: vi.fn() };
    const letGoOuter = holdKeyboard(outer.box, outer.onEscape);
    const letGoInner = holdKeyboard(inner.box, inner.onEscape);
    escape();
    expect(inner.onEscape).toHaveBeenCalledTimes(1);
    expect(outer.onEscape).not.toHaveBeenCalled();
    letGoInner();
    escape();
    expect(inner.onEscape).toHaveBeenCalledTimes(1);
    expect(outer.onEscape).toHaveBeenCalledTimes(1);
    letGoOuter();
    escape();
    expect(outer.onEscape).toHaveBeenCalledTimes(1);
  });

  it("stays with the top dialog when one below it closes first", () => {
    const lower = vi.fn();
    const top = vi.fn();
    const letGoLower = holdKeyboard(document.createElement("div"), lower);
    const letGoTop = holdKeyboard(document.createElement("div"), top);
    letGoLower();
    escape();
    expect(top).toHaveBeenCalledTimes(1);
    expect(lower).not.toHaveBeenCalled();
    letGoTop();
  });
});
