// The shape cache: read back as written, capped by age, making room without touching other keys.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { kMaxCachedShapes, kShapeKeyPrefix, kShapeOrderKey, readCachedShape, writeCachedShape } from "./shapeCache";

const cachedNames = () =>
  Object.keys(localStorage)
    .filter((key) => key.startsWith(kShapeKeyPrefix))
    .map((key) => key.slice(kShapeKeyPrefix.length))
    .sort();

beforeEach(() => localStorage.clear());

describe("the shape cache", () => {
  it("reads back what it wrote", () => {
    writeCachedShape("rocket", [1, 2, 3]);
    expect(readCachedShape("rocket")).toEqual([1, 2, 3]);
    expect(localStorage.getItem(`${kShapeKeyPrefix}rocket`)).toBe("[1,2,3]");
  });

  it.each([
    ["nothing stored", null],
    ["broken JSON", "[1,2"],
    ["not an array", '{"positions":[1]}'],
    ["not all numbers", '[1,"2",3]'],
  ])("reads %s as no shape", (_case, stored) => {
    if (stored !== null) localStorage.setItem(`${kShapeKeyPrefix}wolf`, stored);
    expect(readCachedShape("wolf")).toBeNull();
  });

  it("keeps at most its cap, dropping the oldest first", () => {
    for (let index = 0; index < kMaxCachedShapes + 5; index += 1) writeCachedShape(`shape${index}`, [index]);
    const names = cachedNames();
    expect(names).toHaveLength(kMaxCachedShapes);
    expect(names).not.toContain("shape4");
    expect(names).toContain("shape5");
    expect(names).toContain(`shape${kMaxCachedShapes + 4}`);
  });

  it("counts a rewritten shape as the newest", () => {
    for (let index = 0; index < kMaxCachedShapes; index += 1) writeCachedShape(`shape${index}`, [index]);
    writeCachedShape("shape0", [0]);
    writeCachedShape("extra", [1]);
    expect(cachedNames()).toContain("shape0");
    expect(cachedNames()).not.toContain("shape1");
  });

  it("counts shapes it has no order for as the oldest", () => {
    localStorage.setItem(`${kShapeKeyPrefix}stray`, "[1]");
    for (let index = 0; index < kMaxCachedShapes; index += 1) writeCachedShape(`shape${index}`, [index]);
    expect(cachedNames()).not.toContain("stray");
    expect(cachedNames()).toContain("shape0");
  });

  it("makes room by evicting its oldest shapes when storage is full, never other keys", () => {
    writeCachedShape("old", [1]);
    writeCachedShape("older", [2]);
    localStorage.setItem("quvo_token", "access");
    const realSetItem = localStorage.setItem.bind(localStorage);
    // Full until both cached shapes have gone.
    vi.spyOn(localStorage, "setItem").mockImplementation((key: string, value: string) => {
      if (key.startsWith(kShapeKeyPrefix) && cachedNames().length > 0) throw new DOMException("full", "QuotaExceededError");
      realSetItem(key, value);
    });
    writeCachedShape("new", [3]);
    expect(cachedNames()).toEqual(["new"]);
    expect(localStorage.getItem("quvo_token")).toBe("access");
    expect(JSON.parse(localStorage.getItem(kShapeOrderKey) ?? "[]")).toEqual(["new"]);
  });

  it("gives up quietly when even an empty cache cannot store the shape", () => {
    writeCachedShape("old", [1]);
    vi.spyOn(localStorage, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    expect(() => writeCachedShape("huge", [1, 2, 3])).not.toThrow();
    expect(cachedNames()).toEqual([]);
  });
});
