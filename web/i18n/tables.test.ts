// The shipped translation tables: all eleven locales, each in agreement with English.
import { describe, expect, it } from "vitest";
import { checkTables } from "./checkTables";
import { locales } from "./locale";
import { tables } from "./tables";

describe("the translation tables", () => {
  it("agree with English in every locale", () => {
    // Texts every locale may write as English does ("namespace.key"): product names, and French counts
    // documents and conversations with the very words English uses.
    const keptInEnglish = [
      "account.dataAccess.health",
      "documents.count",
      "insights.month.conversations",
      "insights.month.documents",
      "nav.logoAlt",
    ];
    // The skill labels keep the taxonomy's keys: "cat_" or "skill_" and lower-case words joined by "_".
    const keyForms = { skills: /^(cat|skill)_[a-z0-9]+(_[a-z0-9]+)*$/ };
    expect(checkTables(tables, "en", keptInEnglish, keyForms)).toEqual([]);
  });

  it("hold all eleven locales", () => {
    expect(Object.keys(tables).sort()).toEqual([...locales].sort());
  });
});
