import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge } from "../test/fakeBridge";
import { installMemoryTestHook } from "./testHook";

afterEach(() => {
  delete window.__QUVO_TEST__;
  delete window.__QUVO_IPC__;
});

describe("the stores' test hook", () => {
  it.each([
    ["in the native shell under WebDriver", true, true, true],
    ["in the native shell without WebDriver", true, false, false],
    ["in a browser under WebDriver", false, true, false],
  ])("is present only %s", (_case, native, automated, present) => {
    if (native) installFakeBridge();
    vi.spyOn(navigator, "webdriver", "get").mockReturnValue(automated);
    installMemoryTestHook();
    expect(window.__QUVO_TEST__?.memory !== undefined).toBe(present);
  });
});
