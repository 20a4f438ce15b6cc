// Shell events: delivered until unsubscribed, only to their own listener, and emitted with a null payload.
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { emit, invoke, isNativeHost, subscribe } from "./index";

let bridge: FakeBridge | undefined;
afterEach(() => bridge?.uninstall());

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("native bridge client", () => {
  it("is the native host only with the bridge present", () => {
    expect(isNativeHost()).toBe(false);
    bridge = installFakeBridge();
    expect(isNativeHost()).toBe(true);
  });

  it("rejects with the plain error text", async () => {
    bridge = installFakeBridge();
    bridge.handle("boom", () => {
      throw new Error("it broke");
    });
    await expect(invoke("boom")).rejects.toBe("it broke");
    await expect(invoke("missing")).rejects.toBe("Command missing not found");
  });

  it("delivers events until unsubscribed", async () => {
    bridge = installFakeBridge();
    const seen: unknown[] = [];
    const stop = subscribe<string>("quvo://navigate", (path) => seen.push(path));
    await flush();
    bridge.fire("quvo://navigate", "/profile");
    stop();
    await flush();
    bridge.fire("quvo://navigate", "/account");
    expect(seen).toEqual(["/profile"]);
    expect(bridge.listenerCount("quvo://navigate")).toBe(0);
  });

  it("lets go of the page callback it registered when unsubscribed, as well as the shell's listener", async () => {
    bridge = installFakeBridge();
    const before = bridge.callbackCount();
    const stop = subscribe("quvo://toggle", () => {});
    await flush();
    expect(bridge.callbackCount()).toBe(before + 1);
    stop();
    await flush();
    expect(bridge.callbackCount()).toBe(before);
  });

  it("takes only its own deliveries when an earlier page's listener shares its callback number", async () => {
    bridge = installFakeBridge();
    const seen: unknown[] = [];
    subscribe<string>("quvo://navigate", (path) => seen.push(path));
    await flush();
    const listened = bridge.calls.find((call) => call.cmd === "plugin:event|listen");
    // What a reload leaves behind: another listener of the event pointing at the same callback number.
    await invoke("plugin:event|listen", {
      event: "quvo://navigate",
      target: { kind: "Any" },
      handler: listened?.args.handler,
    });
    bridge.fire("quvo://navigate", "/profile");
    expect(seen).toEqual(["/profile"]);
  });

  // A reload leaves the web view's window to the new document, and the code of the one it left still
  // runs a moment: its clean-ups reach no bridge, so the new page's callbacks (numbered from 1 again) stay.
  it("gives the code of a document the window has left no bridge, so it cannot unregister the new page's callbacks", async () => {
    bridge = installFakeBridge();
    const stop = subscribe("quvo://navigate", () => {});
    await flush();
    const [oldHandler] = bridge.calls.filter((call) => call.cmd === "plugin:event|listen").map((call) => call.args.handler);

    vi.spyOn(window, "document", "get").mockReturnValue(document.implementation.createHTMLDocument("after the reload"));
    const newPage = installFakeBridge();
    const seen: unknown[] = [];
    // The new page's first callback has the number the old page's listener had.
    expect(window.__QUVO_IPC__!.transformCallback((message) => seen.push(message))).toBe(oldHandler);
    stop();
    await flush();
    expect(newPage.callbackCount()).toBe(1);
    expect(newPage.calls).toEqual([]);
    expect(isNativeHost()).toBe(false);
    await expect(invoke("plugin:event|emit", { event: "x" })).rejects.toBe("not running inside the desktop app");
    bridge = newPage;
  });

  it("removes a listener whose subscription ended before the shell confirmed it", async () => {
    bridge = installFakeBridge();
    const seen: unknown[] = [];
    const stop = subscribe("quvo://toggle", (p) => seen.push(p));
    stop();
    await flush();
    bridge.fire("quvo://toggle", null);
    expect(seen).toEqual([]);
    expect(bridge.listenerCount("quvo://toggle")).toBe(0);
  });

  it("emits with a null payload when none is given", async () => {
    bridge = installFakeBridge();
    await emit("app-ready");
    expect(bridge.calls.at(-1)).toEqual({ cmd: "plugin:event|emit", args: { event: "app-ready", payload: null } });
  });
});
