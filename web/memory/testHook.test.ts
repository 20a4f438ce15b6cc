// The stores' test hook, which the test build installs in a native shell only.
import { afterEach, describe, expect, it } from "vitest";
import { endLaunch, hookLaunches, launchWith } from "../test/testLaunches";
import { installMemoryTestHook } from "./testHook";

afterEach(endLaunch);

describe("the stores' test hook", () => {
  it.each(hookLaunches)("is present only %s", (_case, settings, present) => {
    launchWith(settings, installMemoryTestHook);
    expect(window.__QUVO_TEST__?.memory !== undefined).toBe(present);
  });
});
