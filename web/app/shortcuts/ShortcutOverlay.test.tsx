// The shortcut sheet and its keys: "?" and Escape, the navigation keys, key labels per platform, and
// the focus that moves in, stays in and comes back.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import { keyLabel, shortcuts } from "./shortcuts";
import { ShortcutOverlay } from "./ShortcutOverlay";

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function renderOverlay(path = "/account") {
  const router = createMemoryRouter(
    [{ path: "*", element: (<><button type="button">before</button><input aria-label="field" /><ShortcutOverlay /></>) }],
    { initialEntries: [path] },
  );
  render(<RouterProvider router={router} />);
  return () => router.state.location.pathname;
}

function press(key: string, init: KeyboardEventInit = {}, target: Element = document.body) {
  const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true, ...init });
  act(() => {
    target.dispatchEvent(event);
  });
  return event;
}

const sheet = () => screen.queryByRole("dialog", { name: "Keyboard shortcuts" });

describe("the shortcut sheet", () => {
  it("opens and closes with ?, closes with Escape, the backdrop and its button, but not a click inside", () => {
    renderOverlay();
    expect(press("?").defaultPrevented).toBe(true);
    expect(screen.getByRole("heading").textContent).toBe("Keyboard Shortcuts");
    press("?");
    expect(sheet()).toBeNull();

    press("?");
    press("Escape");
    expect(sheet()).toBeNull();

    press("?");
    fireEvent.click(screen.getByText("Press Esc or click outside to close"));
    expect(sheet()).not.toBeNull();
    fireEvent.click(screen.getByTestId("shortcut-overlay"));
    expect(sheet()).toBeNull();

    press("?");
    fireEvent.click(screen.getByRole("button", { name: "Close keyboard shortcuts" }));
    expect(sheet()).toBeNull();
  });

  it("leaves every key to a field the user types into", () => {
    const where = renderOverlay();
    const field = screen.getByRole("textbox", { name: "field" });
    expect(press("?", {}, field).defaultPrevented).toBe(false);
    expect(press("e", { ctrlKey: true }, field).defaultPrevented).toBe(false);
    expect(sheet()).toBeNull();
    expect(where()).toBe("/account");
  });

  it.each([
    [{ key: "t", metaKey: true }, "/talk"],
    [{ key: "e", ctrlKey: true }, "/explore"],
    [{ key: "d", ctrlKey: true }, "/documents"],
    [{ key: "p", metaKey: true }, "/profile"],
    [{ key: "T", metaKey: true, shiftKey: true }, "/account"],
    [{ key: "x", ctrlKey: true }, "/account"],
    [{ key: "t" }, "/account"],
  ])("%j ends on %s", (init, path) => {
    const where = renderOverlay();
    const event = press(init.key, init);
    expect(where()).toBe(path);
    expect(event.defaultPrevented).toBe(path !== "/account");
  });

  it.each([
    ["Win32", "Ctrl+T"],
    ["Linux x86_64", "Ctrl+T"],
    ["MacIntel", "⌘T"],
    ["iPhone", "⌘T"],
  ])("labels Go to Talk on %s as %s", (platform, label) => {
    vi.spyOn(navigator, "platform", "get").mockReturnValue(platform);
    renderOverlay();
    press("?");
    const row = screen.getByText("Go to Talk").closest("li")!;
    expect(row.querySelector("kbd")!.textContent).toBe(label);
  });

  it("labels ? as it is, on every platform", () => {
    const question = shortcuts.find((shortcut) => shortcut.key === "?")!;
    expect([keyLabel(question, true), keyLabel(question, false)]).toEqual(["?", "?"]);
  });

  it("moves the focus to its close button, keeps Tab inside, and gives the focus back on close", () => {
    renderOverlay();
    const before = screen.getByRole("button", { name: "before" });
    before.focus();
    press("?");
    const close = screen.getByRole("button", { name: "Close keyboard shortcuts" });
    expect(document.activeElement).toBe(close);
    // The close button is the sheet's only focusable element: Tab and Shift+Tab both stay on it.
    const tab = press("Tab", {}, close);
    const backTab = press("Tab", { shiftKey: true }, close);
    expect([tab.defaultPrevented, backTab.defaultPrevented]).toEqual([true, true]);
    expect(document.activeElement).toBe(close);
    press("Escape", {}, close);
    expect(document.activeElement).toBe(before);
  });
});
