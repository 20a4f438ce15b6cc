// Markdown from the model or the server: raw HTML dropped, and a link either opens outside through the
// opener or is plain text; in neither host does a click navigate this window.
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { Markdown } from "./Markdown";

let bridge: FakeBridge | undefined;
beforeEach(() => {
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});
afterEach(() => {
  cleanup();
  bridge?.uninstall();
  bridge = undefined;
  vi.restoreAllMocks();
});

function watchWindow() {
  return { loads: vi.spyOn(window.location, "assign").mockImplementation(() => {}), open: vi.spyOn(window, "open").mockImplementation(() => null) };
}

describe("Markdown's raw HTML", () => {
  it.each([
    ["a script element", "Hello <script>window.__ran = true</script> world", "script"],
    ["an image with an error handler", 'Look <img src="x" onerror="window.__ran = true"> here', "img"],
  ])("drops %s", (_, text, tag) => {
    const { container } = render(<Markdown text={text} />);
    expect(container.querySelector(tag)).toBeNull();
    expect(container.innerHTML).not.toContain("onerror");
    expect((window as { __ran?: boolean }).__ran).toBeUndefined();
  });

  it("empties a javascript: address in an image", () => {
    const { container } = render(<Markdown text="![pic](javascript:alert(2))" />);
    expect(container.innerHTML).not.toContain("javascript:");
  });
});

describe("Markdown's links", () => {
  it.each([
    ["a script address", "javascript:alert(1)"],
    ["a script address in capitals", "JavaScript:alert(1)"],
    ["a local file", "file:///etc/passwd"],
    ["a data address", "data:text/html,<script>1</script>"],
    ["an address relative to the root", "/auth/callback?token=attacker"],
    ["an address relative to the page", "auth/callback?token=attacker"],
    ["a step up the page's folders", "../connect/github?code=c&state=s"],
    ["the app's own scheme", "quvo://auth/callback?token=attacker"],
  ])("shows %s as text that does nothing, in both hosts", async (_, address) => {
    const { loads, open } = watchWindow();
    for (const host of ["browser", "app"]) {
      if (host === "app") {
        bridge = installFakeBridge();
        bridge.handle("plugin:opener|open_url", () => null);
      }
      const { container, unmount } = render(<Markdown text={`Please [sign in again](${address}) now.`} />);
      expect(screen.queryByRole("link")).toBeNull();
      expect(container.textContent).toBe("Please sign in again now.");
      expect(container.innerHTML).not.toContain(address.slice(0, 6));
      fireEvent.click(screen.getByText("sign in again"));
      unmount();
    }
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(bridge?.calls).toEqual([]);
    expect(open).not.toHaveBeenCalled();
    expect(loads).not.toHaveBeenCalled();
  });

  it.each([
    ["a web address", "https://example.com/page"],
    ["a mail address", "mailto:ada@example.org"],
    ["a phone number", "tel:+441234567"],
  ])("opens %s through the desktop's opener instead of navigating this window", async (_, address) => {
    const { loads, open } = watchWindow();
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => null);
    render(<Markdown text={`See [the site](${address}).`} />);
    expect(fireEvent.click(screen.getByRole("link", { name: "the site" }))).toBe(false);
    await waitFor(() => expect(bridge?.calls).toEqual([{ cmd: "plugin:opener|open_url", args: { url: address } }]));
    expect(open).not.toHaveBeenCalled();
    expect(loads).not.toHaveBeenCalled();
  });

  it("opens a web address in a detached browsing context in a browser", () => {
    const { loads, open } = watchWindow();
    render(<Markdown text="See [the site](https://example.com/page)." />);
    expect(fireEvent.click(screen.getByRole("link", { name: "the site" }))).toBe(false);
    expect(open.mock.calls).toEqual([["https://example.com/page", "_blank", "noopener"]]);
    expect(loads).not.toHaveBeenCalled();
  });
});
