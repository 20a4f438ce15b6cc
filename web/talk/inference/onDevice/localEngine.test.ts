// The on-device engines: one per model, shared while it loads, forgotten when loading fails so that the
// next call tries again; and which models the browser keeps, where any failure reads as not kept.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { scriptedLocalLibrary, type ScriptedLibrary } from "../../../test/scriptedLocalLibrary";
import { cachedLocalModels, forgetLocalEngines, getLocalEngine, isModelCached } from "./localEngine";
import { replaceLocalLibrary } from "./localLibrary";
import { localModelCatalog } from "./localModelCatalog";

const kModel = localModelCatalog[0]!.id;
let script: ScriptedLibrary;

beforeEach(() => {
  script = scriptedLocalLibrary();
  forgetLocalEngines();
  replaceLocalLibrary(() => Promise.resolve(script.library));
});

describe("getLocalEngine", () => {
  it("shares one engine between two calls, with the first caller's progress", async () => {
    const first = vi.fn();
    const second = vi.fn();
    const a = getLocalEngine(kModel, first);
    const b = getLocalEngine(kModel, second);
    expect(b).toBe(a);
    await vi.waitFor(() => expect(script.creations).toHaveLength(1));
    script.creations[0]!.report(0.5);
    script.creations[0]!.succeed();
    expect(await b).toBe(await a);
    expect(first).toHaveBeenCalledWith({ progress: 0.5, text: "0.5" });
    expect(second).not.toHaveBeenCalled();
  });

  it("forgets a failed engine, and the next call downloads again and succeeds", async () => {
    const failed = getLocalEngine(kModel);
    await vi.waitFor(() => expect(script.creations).toHaveLength(1));
    script.creations[0]!.fail(new Error("network gone"));
    await expect(failed).rejects.toThrow("network gone");

    const retried = getLocalEngine(kModel);
    expect(retried).not.toBe(failed);
    await vi.waitFor(() => expect(script.creations).toHaveLength(2));
    script.creations[1]!.succeed();
    await expect(retried).resolves.toBeDefined();
    expect(getLocalEngine(kModel)).toBe(retried);
  });

  it("loads the library again after its chunk failed to arrive", async () => {
    const load = vi.fn<() => Promise<typeof script.library>>().mockRejectedValueOnce(new Error("chunk failed")).mockResolvedValue(script.library);
    replaceLocalLibrary(load);
    await expect(getLocalEngine(kModel)).rejects.toThrow("chunk failed");
    const retried = getLocalEngine(kModel);
    await vi.waitFor(() => expect(script.creations).toHaveLength(1));
    script.creations[0]!.succeed();
    await expect(retried).resolves.toBeDefined();
    expect(load).toHaveBeenCalledTimes(2);
  });
});

describe("which models the browser keeps", () => {
  it("asks the library with its prebuilt configuration, without loading the model", async () => {
    expect(await isModelCached(kModel)).toBe(false);
    expect(await cachedLocalModels()).toEqual([]);
    script.kept.add(kModel);
    expect(await isModelCached(kModel)).toBe(true);
    expect(await cachedLocalModels()).toEqual([kModel]);
    expect(script.creations).toEqual([]);
  });

  it.each([
    ["the cache cannot be read", () => void (script.isCacheBroken = true)],
    ["the library does not load", () => replaceLocalLibrary(() => Promise.reject(new Error("offline")))],
  ])("reads as not kept when %s", async (_case, breakIt) => {
    script.kept.add(kModel);
    breakIt();
    expect(await isModelCached(kModel)).toBe(false);
    expect(await cachedLocalModels()).toEqual([]);
  });
});
