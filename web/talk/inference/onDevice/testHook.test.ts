// The on-device model's test hook, which the test build installs in a native shell only: it stands a
// fake library in for the published one.
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { installFakeBridge } from "../../../test/fakeBridge";
import { endLaunch, hookLaunches, launchWith } from "../../../test/testLaunches";
import { chatLocal } from "./chatLocal";
import { isModelCached, getLocalEngine } from "./localEngine";
import { hasWebGPU } from "./localLibrary";
import { localModelCatalog } from "./localModelCatalog";
import { installLocalModelTestHook } from "./testHook";

const kModel = localModelCatalog[0]!.id;

interface Hook {
  useFakeEngine(options?: { failDownload?: boolean }): void;
}

function hook(): Hook {
  return (window.__QUVO_TEST__ as { localModel: Hook }).localModel;
}

// The hook fetches the fake as a chunk of its own; fetched once here, it arrives at once under fake timers.
beforeAll(() => import("./fakeLocalLibrary"));

afterEach(() => {
  vi.useRealTimers();
  endLaunch();
});

describe("the on-device model's test hook", () => {
  it.each(hookLaunches)("is present only %s", (_case, settings, present) => {
    launchWith(settings, installLocalModelTestHook);
    expect("localModel" in (window.__QUVO_TEST__ ?? {})).toBe(present);
  });

  it.each([
    [false, "fulfilled", true],
    [true, "rejected", false],
  ])("with failDownload %s loads over about 2 s, then the engine is %s and the model kept: %s", async (failDownload, outcome, kept) => {
    installFakeBridge();
    installLocalModelTestHook();
    hook().useFakeEngine({ failDownload });
    expect(hasWebGPU()).toBe(true);

    vi.useFakeTimers();
    const progress: number[] = [];
    const engine = getLocalEngine(kModel, (report) => progress.push(report.progress));
    const settled = Promise.allSettled([engine]);
    await vi.advanceTimersByTimeAsync(1_900);
    expect(progress.at(-1)).toBeLessThan(1);
    await vi.advanceTimersByTimeAsync(200);
    const [result] = await settled;
    expect(result!.status).toBe(outcome);
    expect(progress[0]).toBe(0);
    expect(progress.at(-1)).toBe(1);
    expect(await isModelCached(kModel)).toBe(kept);
  });

  it("streams the test model's reply", async () => {
    installFakeBridge();
    installLocalModelTestHook();
    hook().useFakeEngine();
    vi.useFakeTimers();
    const reply = (async () => {
      let text = "";
      for await (const piece of chatLocal(kModel, [{ role: "user", content: "Hi" }], { system: {} })) text += piece;
      return text;
    })();
    await vi.advanceTimersByTimeAsync(5_000);
    expect(await reply).toBe("[emotion:calm]This reply came from the on-device test model.");
  });
});
