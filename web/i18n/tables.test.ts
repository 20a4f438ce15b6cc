import { describe, expect, it } from "vitest";
import { checkTables } from "./checkTables";
import { locales } from "./locale";
import { tables } from "./tables";

describe("the translation tables", () => {
  it("agree with English in every locale", () => {
    expect(checkTables(tables)).toEqual([]);
  });

  it("hold all eleven locales", () => {
    expect(Object.keys(tables).sort()).toEqual([...locales].sort());
  });
});
