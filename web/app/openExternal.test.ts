// Outside addresses open with the desktop's opener, and in this window when it fails or in a browser.
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { openExternal } from "./openExternal";

let bridge: FakeBridge | undefined;
afterEach(() => {
  bridge?.uninstall();
  bridge = undefined;
});

const url = "https://checkout.example/session/1";

function watchLoads() {
  return vi.spyOn(window.location, "assign").mockImplementation(() => {});
}

describe("openExternal", () => {
  it("hands the address to the opener in the desktop app", async () => {
    const loads = watchLoads();
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => null);
    openExternal(url);
    await vi.waitFor(() => expect(bridge?.calls).toContainEqual({ cmd: "plugin:opener|open_url", args: { url } }));
    expect(loads).not.toHaveBeenCalled();
  });

  it("loads the address in this window when the opener fails", async () => {
    const loads = watchLoads();
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => {
      throw new Error("not in scope");
    });
    openExternal(url);
    await vi.waitFor(() => expect(loads).toHaveBeenCalledWith(url));
  });

  it("loads the address in this window in a browser", () => {
    const loads = watchLoads();
    openExternal(url);
    expect(loads).toHaveBeenCalledWith(url);
  });
});
