// What counts as a record whose fields may be read.
import { describe, expect, it } from "vitest";
import { isRecord } from "./isRecord";

describe("isRecord", () => {
  it.each([
    ["a plain object", { id: 1 }, true],
    ["an object without fields", {}, true],
    ["an object with no prototype", Object.create(null) as object, true],
    ["null", null, false],
    ["an array", [{ id: 1 }], false],
    ["an empty array", [], false],
    ["a string", "{}", false],
    ["a number", 7, false],
    ["undefined", undefined, false],
  ])("%s", (_case, value, expected) => {
    expect(isRecord(value)).toBe(expected);
  });
});
