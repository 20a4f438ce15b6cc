// Addresses the page opens outside itself: only safe schemes, the shell's opener in the app and a
// detached context in a browser; never this window, and never one of the app's own routes.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { isOpenableLink, openExternal } from "./openExternal";

let bridge: FakeBridge | undefined;
afterEach(() => {
  bridge?.uninstall();
  bridge = undefined;
});
beforeEach(() => {
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

const url = "https://checkout.example/session/1";
const ownRoutes = ["/auth/callback?token=attacker", "auth/callback?token=attacker", "quvo://auth/callback?token=attacker", "quvo-app://localhost/connect/github?code=c"];

function watchLoads() {
  return vi.spyOn(window.location, "assign").mockImplementation(() => {});
}

describe("which links may be opened", () => {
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
    openExternal("https://example.org");
    openExternal("javascript:alert(1)");
    await Promise.resolve();
    expect(bridge.calls).toEqual([{ cmd: "plugin:opener|open_url", args: { url: "https://example.org" } }]);
    expect(open).not.toHaveBeenCalled();
  });

  it("stays quiet when the shell refuses", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => {
      throw new Error("Not allowed to open url");
    });
    expect(() => openExternal("tel:123")).not.toThrow();
    await new Promise((resolve) => setTimeout(resolve, 0));
  });

  it("opens a new browsing context without a handle back to the page in a browser", () => {
    const open = vi.spyOn(window, "open").mockImplementation(() => null);
    openExternal("mailto:ada@example.org");
    openExternal("file:///etc/passwd");
    expect(open.mock.calls).toEqual([["mailto:ada@example.org", "_blank", "noopener"]]);
  });
});

describe("opening an outside address", () => {
  it("hands the address to the opener in the desktop app, and nothing else when the opener fails", async () => {
    const loads = watchLoads();
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => {
      throw new Error("not in scope");
    });
    const open = vi.spyOn(window, "open").mockImplementation(() => null);
    openExternal(url);
    await vi.waitFor(() => expect(bridge?.calls).toContainEqual({ cmd: "plugin:opener|open_url", args: { url } }));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(loads).not.toHaveBeenCalled();
    expect(open).not.toHaveBeenCalled();
  });

  it("opens a detached browsing context in a browser, never this window", () => {
    const loads = watchLoads();
    const open = vi.spyOn(window, "open").mockImplementation(() => null);
    openExternal(url);
    expect(open.mock.calls).toEqual([[url, "_blank", "noopener"]]);
    expect(loads).not.toHaveBeenCalled();
  });

  it.each(ownRoutes)("refuses %s in both hosts", async (link) => {
    const loads = watchLoads();
    const open = vi.spyOn(window, "open").mockImplementation(() => null);
    openExternal(link);
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => null);
    openExternal(link);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(bridge.calls).toEqual([]);
    expect(open).not.toHaveBeenCalled();
    expect(loads).not.toHaveBeenCalled();
  });
});
