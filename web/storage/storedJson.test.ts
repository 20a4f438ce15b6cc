import { afterEach, describe, expect, it, vi } from "vitest";
import { readStoredJson, storedJsonValue, writeStoredJson, type MetaStore } from "./storedJson";

function memoryStore(entries: Record<string, string> = {}): MetaStore & { entries: Record<string, string> } {
  return {
    entries,
    getMeta: async (key) => entries[key] ?? "",
    setMeta: async (key, value) => {
      entries[key] = value;
    },
  };
}

afterEach(() => vi.restoreAllMocks());

describe("storedJsonValue", () => {
  it("keeps every JSON value, falsy ones included", () => {
    expect(["null", "0", "false", '""', '{"q":[1]}'].map((text) => storedJsonValue(text, "test"))).toEqual([null, 0, false, "", { q: [1] }]);
  });

  it.each([null, "", "  \n"])("reads nothing kept (%j) as no value, without a report", (text) => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    expect(storedJsonValue(text, "test")).toBeUndefined();
    expect(warn).not.toHaveBeenCalled();
  });

  it("reads damaged text as no value and reports it under the reader's name", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    expect(storedJsonValue('{"q":', "deckStore: loadDecks")).toBeUndefined();
    expect(warn).toHaveBeenCalledWith(expect.stringContaining("deckStore: loadDecks failed"));
  });
});

describe("readStoredJson and writeStoredJson", () => {
  const listOf = (value: unknown) => (Array.isArray(value) ? value : ["none"]);

  it("reads back what was written", async () => {
    const store = memoryStore();
    await writeStoredJson(store, "k", [{ id: "a" }, 2]);
    expect(store.entries.k).toBe('[{"id":"a"},2]');
    await expect(readStoredJson(store, "k", listOf, "test")).resolves.toEqual([{ id: "a" }, 2]);
  });

  it("hands the decoder no value for a missing or damaged entry", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const store = memoryStore({ damaged: "[1," });
    await expect(readStoredJson(store, "missing", listOf, "test")).resolves.toEqual(["none"]);
    await expect(readStoredJson(store, "damaged", listOf, "test")).resolves.toEqual(["none"]);
  });
});
