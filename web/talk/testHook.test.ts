// The talk session's test hook, which the test build installs in a native shell only, beside the others.
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge } from "../test/fakeBridge";
import { endLaunch, hookLaunches, launchWith } from "../test/testLaunches";
import { installTalkTestHook } from "./testHook";

afterEach(endLaunch);

describe("the talk session's test hook", () => {
  it.each(hookLaunches)("is present only %s", (_case, settings, present) => {
    launchWith(settings, installTalkTestHook);
    expect("talk" in (window.__QUVO_TEST__ ?? {})).toBe(present);
  });

  it("sits beside the other hooks", () => {
    installFakeBridge();
    window.__QUVO_TEST__ = { memory: undefined };
    installTalkTestHook();
    expect(Object.keys(window.__QUVO_TEST__)).toEqual(["memory", "talk"]);
  });
});
