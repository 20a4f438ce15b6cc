// Start-up in the desktop app and in a browser: app-ready first, links and update, shell services failing.
import { act, screen, waitFor } from "@testing-library/react";
import type { Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetAppReadyForTests } from "../appReady";
import { apiBases } from "../../api";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { startUp } from "./startUp";

let bridge: FakeBridge | undefined;
let root: Root | undefined;

beforeEach(() => {
  resetAppReadyForTests();
  localStorage.clear();
  history.replaceState(null, "", "/");
  vi.stubGlobal("fetch", vi.fn(() => Promise.resolve(new Response("{}", { status: 403 }))));
});
afterEach(() => {
  act(() => root?.unmount());
  root = undefined;
  document.body.textContent = "";
  bridge?.uninstall();
  bridge = undefined;
  vi.unstubAllGlobals();
});

function start(): void {
  const container = document.createElement("div");
  document.body.append(container);
  act(() => {
    root = startUp(container);
  });
}

function rightClick(): boolean {
  const event = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
  document.body.dispatchEvent(event);
  return event.defaultPrevented;
}

const commandsOf = (fake: FakeBridge) => fake.calls.map((call) => call.cmd);

describe("start-up in the desktop app", () => {
  it("says app-ready before anything else, then asks for sign-in links and an update", async () => {
    bridge = installFakeBridge({ apiBase: "http://127.0.0.1:8787" });
    bridge.handle("plugin:deep-link|get_current", () => null);
    bridge.handle("plugin:updater|check", () => null);
    start();
    expect(bridge.calls[0]).toEqual({ cmd: "plugin:event|emit", args: { event: "app-ready", payload: null } });
    await waitFor(() => expect(commandsOf(bridge as FakeBridge)).toContain("plugin:updater|check"));
    expect(commandsOf(bridge)).toContain("plugin:deep-link|get_current");
    expect(apiBases().main).toBe("http://127.0.0.1:8787");
  });

  it("goes on without any shell service that fails", async () => {
    bridge = installFakeBridge();
    const services = ["plugin:event|emit", "plugin:event|listen", "plugin:deep-link|get_current", "plugin:updater|check"];
    for (const command of services) {
      bridge.handle(command, () => {
        throw new Error(`${command} broke`);
      });
    }
    history.replaceState(null, "", "/talk");
    start();
    await waitFor(() => expect(commandsOf(bridge as FakeBridge)).toContain("plugin:updater|check"));
    expect(commandsOf(bridge)).toEqual(expect.arrayContaining(services));
    expect(location.pathname).toBe("/talk");
    expect(screen.queryByText("Something went wrong")).toBeNull();
  });

  it("opens the sign-in callback for the link that opened the app", async () => {
    const pushed = vi.spyOn(history, "pushState");
    bridge = installFakeBridge();
    bridge.handle("plugin:deep-link|get_current", () => ["quvo://auth/callback?token=a%2Bb"]);
    bridge.handle("plugin:updater|check", () => null);
    start();
    await waitFor(() => expect(pushed.mock.calls.map((call) => String(call[2]))).toContain("/auth/callback?token=a%2Bb"));
  });
});

describe("start-up in either host", () => {
  it.each([
    ["the desktop app", true],
    ["a browser", false],
  ])("in %s sets the document's language and direction and shows no context menu", (_case, isNative) => {
    localStorage.setItem("quvo_locale", "ar");
    if (isNative) bridge = installFakeBridge();
    start();
    expect([document.documentElement.lang, document.documentElement.dir]).toEqual(["ar", "rtl"]);
    expect(rightClick()).toBe(true);
  });

  it("asks nothing of a shell that is not there, and shows the browser's pages", async () => {
    history.replaceState(null, "", "/nowhere");
    start();
    expect(await screen.findByText("404")).toBeTruthy();
  });
});

describe("a reload in the desktop app", () => {
  it("neither presents the window again nor checks for an update again in the same process", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:deep-link|get_current", () => null);
    bridge.handle("plugin:updater|check", () => null);
    start();
    await waitFor(() => expect(commandsOf(bridge as FakeBridge)).toContain("plugin:updater|check"));
    act(() => root?.unmount());
    document.body.textContent = "";
    bridge.calls.length = 0;

    // The page's script runs afresh, as after location.reload(); the session storage stays.
    vi.resetModules();
    const { startUp: startAgain } = await import("./startUp");
    const container = document.createElement("div");
    document.body.append(container);
    act(() => {
      root = startAgain(container);
    });
    await waitFor(() => expect(commandsOf(bridge as FakeBridge)).toContain("plugin:deep-link|get_current"));
    expect(bridge.calls).not.toContainEqual({ cmd: "plugin:event|emit", args: { event: "app-ready", payload: null } });
    expect(commandsOf(bridge)).not.toContain("plugin:updater|check");
  });
});
