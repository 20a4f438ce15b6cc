// The stores' test hook, installed only in a native shell launched for tests.
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge } from "../test/fakeBridge";
import { installMemoryTestHook } from "./testHook";

afterEach(() => {
  delete window.__QUVO_TEST__;
  delete window.__QUVO_IPC__;
});

describe("the stores' test hook", () => {
  it.each([
    ["in the native shell launched for tests", { testPages: "1" }, true],
    ["in the native shell launched normally", {}, false],
    ["in the native shell with another value", { testPages: "0" }, false],
    ["in a browser", undefined, false],
  ])("is present only %s", (_case, settings, present) => {
    if (settings) installFakeBridge(settings);
    installMemoryTestHook();
    expect(window.__QUVO_TEST__?.memory !== undefined).toBe(present);
  });
});
