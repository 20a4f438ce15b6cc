// Links a reply opens: only safe schemes, the shell's opener in the app, a detached context in a browser.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { isOpenableLink, openReplyLink } from "./replyLink";

let bridge: FakeBridge | undefined;
afterEach(() => {
  bridge?.uninstall();
  bridge = undefined;
});
beforeEach(() => {
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

describe("links a reply opens", () => {
  it.each([
    ["https://example.org/a?b=1", true],
    ["http://example.org", true],
    ["HTTPS://EXAMPLE.ORG", true],
    ["mailto:ada@example.org", true],
    ["tel:+441234567", true],
    ["javascript:alert(1)", false],
    ["JavaScript:alert(1)", false],
    ["data:text/html,<script>1</script>", false],
    ["file:///etc/passwd", false],
    ["quvo-app://localhost/talk", false],
    ["quvo://auth/callback?token=x", false],
    ["/documents/1", false],
    ["not a url", false],
  ])("%s may be opened: %s", (url, openable) => {
    expect(isOpenableLink(url)).toBe(openable);
  });

  it("hands the link to the shell's opener in the app, never to a window of ours", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => null);
    const open = vi.spyOn(window, "open").mockImplementation(() => null);
    openReplyLink("https://example.org");
    openReplyLink("javascript:alert(1)");
    await Promise.resolve();
    expect(bridge.calls).toEqual([{ cmd: "plugin:opener|open_url", args: { url: "https://example.org" } }]);
    expect(open).not.toHaveBeenCalled();
  });

  it("stays quiet when the shell refuses", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => {
      throw new Error("Not allowed to open url");
    });
    expect(() => openReplyLink("tel:123")).not.toThrow();
    await new Promise((resolve) => setTimeout(resolve, 0));
  });

  it("opens a new browsing context without a handle back to the page in a browser", () => {
    const open = vi.spyOn(window, "open").mockImplementation(() => null);
    openReplyLink("mailto:ada@example.org");
    openReplyLink("file:///etc/passwd");
    expect(open.mock.calls).toEqual([["mailto:ada@example.org", "_blank", "noopener"]]);
  });
});
