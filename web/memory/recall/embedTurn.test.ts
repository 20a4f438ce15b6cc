// A finished turn's embedding kept under the turn's id, and never recalled when no model made it.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { freshMemory } from "../../test/freshMemory";
import { embedTurn } from "./embedTurn";
import { localStore } from "../store/localStore";
import { recall } from "./recall";

beforeEach(() => freshMemory());
afterEach(() => vi.useRealTimers());

describe("a finished turn's embedding", () => {
  it("is kept under the turn's id without a model, and then never recalled", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    await embedTurn("tab-1-1-abc", "Where did I park?", "Level 3, row F.");
    expect(await localStore.allEmbeddings()).toEqual([
      expect.objectContaining({ id: "tab-1-1-abc", text: "Where did I park?\nLevel 3, row F.", vector: [] }),
    ]);
    expect(await recall([1, 0])).toEqual([]);
    expect(vi.getTimerCount()).toBe(1);
  });
});
