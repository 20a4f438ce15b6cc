// The talk session's test hook, installed only in a native shell launched for tests, beside the others.
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge } from "../test/fakeBridge";
import { installTalkTestHook } from "./testHook";

afterEach(() => {
  delete window.__QUVO_TEST__;
  delete window.__QUVO_IPC__;
});

describe("the talk session's test hook", () => {
  it.each([
    ["in the native shell launched for tests", { testPages: "1" }, true],
    ["in the native shell launched normally", {}, false],
    ["in a browser", undefined, false],
  ])("is present only %s", (_case, settings, present) => {
    if (settings) installFakeBridge(settings);
    installTalkTestHook();
    expect("talk" in (window.__QUVO_TEST__ ?? {})).toBe(present);
  });

  it("sits beside the other hooks", () => {
    installFakeBridge({ testPages: "1" });
    window.__QUVO_TEST__ = { memory: undefined };
    installTalkTestHook();
    expect(Object.keys(window.__QUVO_TEST__)).toEqual(["memory", "talk"]);
  });
});
