// The update at start: downloaded and installed when published, always released, quiet when the check fails.
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { installUpdate } from "./installUpdate";

let bridge: FakeBridge | undefined;
afterEach(() => bridge?.uninstall());

const update = { rid: 7, currentVersion: "1.3.0", version: "1.4.0", date: null, body: "notes", rawJson: {} };

function updaterCalls(): string[] {
  return (bridge?.calls ?? []).map((call) => call.cmd).filter((cmd) => !cmd.startsWith("plugin:event|"));
}

describe("update at start", () => {
  it("does nothing more when no update is published", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:updater|check", () => null);
    await installUpdate();
    expect(updaterCalls()).toEqual(["plugin:updater|check"]);
  });

  it("downloads and installs an update with a progress channel, then releases it", async () => {
    const info = vi.spyOn(console, "info").mockImplementation(() => {});
    bridge = installFakeBridge();
    bridge.handle("plugin:updater|check", () => update);
    bridge.handle("plugin:updater|download_and_install", () => null);
    bridge.handle("plugin:resources|close", () => null);
    await installUpdate();
    expect(updaterCalls()).toEqual([
      "plugin:updater|check",
      "plugin:updater|download_and_install",
      "plugin:resources|close",
    ]);
    expect(bridge.calls.find((call) => call.cmd === "plugin:updater|download_and_install")?.args).toEqual({
      onEvent: { __quvoChannelId: expect.any(Number) },
      rid: 7,
    });
    expect(bridge.calls.at(-1)?.args).toEqual({ rid: 7 });
    expect(info.mock.calls).toEqual([
      ["[updater] 1.4.0 available — downloading"],
      ["[updater] installed — applies on next launch"],
    ]);
  });

  it("releases the update also when installing fails, and reports no installation", async () => {
    const info = vi.spyOn(console, "info").mockImplementation(() => {});
    bridge = installFakeBridge();
    bridge.handle("plugin:updater|check", () => update);
    bridge.handle("plugin:updater|download_and_install", () => {
      throw new Error("signature mismatch");
    });
    bridge.handle("plugin:resources|close", () => null);
    await expect(installUpdate()).rejects.toBe("signature mismatch");
    expect(updaterCalls().at(-1)).toBe("plugin:resources|close");
    expect(info.mock.calls.flat()).not.toContain("[updater] installed — applies on next launch");
  });

  it("fails quietly when the check fails, for start-up to ignore", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:updater|check", () => {
      throw new Error("feed unreachable");
    });
    await expect(installUpdate()).rejects.toBe("feed unreachable");
    expect(updaterCalls()).toEqual(["plugin:updater|check"]);
  });
});
