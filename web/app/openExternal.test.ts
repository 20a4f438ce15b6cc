// Outside addresses a page opens go out through the desktop's opener, never into this window: a link
// to one of the app's own routes (the sign-in callback among them) is refused in both hosts.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { openExternal } from "./openExternal";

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

describe("openExternal", () => {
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
