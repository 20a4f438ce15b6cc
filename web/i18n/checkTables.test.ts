// The table check passing agreeing locales and naming every way a locale strays from English.
import { describe, expect, it } from "vitest";
import { checkTables } from "./checkTables";
import { locales } from "./locale";
import type { Table } from "./texts";

type Mutable = Record<string, Record<string, unknown>>;

const english = {
  greet: "Hello {name}",
  files: "{count, plural, =0 {No files} one {# file} other {# files}}",
  terms: "Read the <link>terms</link> first",
  group: { title: "Title", inner: { deeper: { text: "Deep {who}" } } },
  bullets: ["One", "Two {name}", "Read them all"],
};

// Every other locale's wording; single words ("Title", "One") may stay as English has them.
const translated = {
  ...english,
  files: "{count, plural, =0 {Keine Dateien} one {# Datei} other {# Dateien}}",
  terms: "Lies zuerst die <link>Bedingungen</link>",
  bullets: ["One", "Two {name}", "Lies sie alle"],
};

function fixture(locale: string): Mutable {
  return { shared: structuredClone(locale === "en" ? english : translated), second: { label: "Label" } };
}

function tablesWith(
  locale: string,
  change: (table: Mutable) => void,
  keptInEnglish: readonly string[] = [],
  idKeys: readonly RegExp[] = [],
): string[] {
  const all = Object.fromEntries(locales.map((code) => [code, fixture(code)]));
  change(all[locale] as Mutable);
  return checkTables(all as unknown as Record<string, Table>, "en", keptInEnglish, idKeys);
}

const shared = (table: Mutable) => table.shared as Record<string, unknown>;

const faults: [string, (table: Mutable) => void, string][] = [
  ["a missing key", (t) => delete shared(t).greet, "shared.greet: missing"],
  ["a key English lacks", (t) => (shared(t).extra = "Extra"), "shared.extra: not in English"],
  ["a renamed placeholder", (t) => (shared(t).greet = "Hallo {nom}"), "shared.greet: placeholders {nom}"],
  ["a dropped placeholder", (t) => (shared(t).greet = "Hallo"), "shared.greet: placeholders {}"],
  [
    "a plural on another parameter",
    (t) => (shared(t).files = "{n, plural, one {# file} other {# files}}"),
    "shared.files: placeholders {n}",
  ],
  [
    "a plural block without other",
    (t) => (shared(t).files = "{count, plural, one {# file}}"),
    'shared.files: plural block without an "other" branch',
  ],
  [
    "an unknown plural selector",
    (t) => (shared(t).files = "{count, plural, single {# file} other {# files}}"),
    'shared.files: bad plural selector "single"',
  ],
  ["an unclosed brace", (t) => (shared(t).greet = "Hello {name"), 'shared.greet: unclosed "{"'],
  ["a stray closing brace", (t) => (shared(t).greet = "Hello {name}}"), 'shared.greet: "}" without "{"'],
  ["a renamed tag", (t) => (shared(t).terms = "Read the <a>terms</a> first"), "shared.terms: tags {a}"],
  ["an unclosed tag", (t) => (shared(t).terms = "Read the <link>terms first"), 'shared.terms: "<link>" is never closed'],
  ["a text in place of a group", (t) => (shared(t).group = "Title"), "shared.group: is a text, English has a group"],
  [
    "a changed placeholder deep in a group",
    (t) => (shared(t).group = { title: "T", inner: { deeper: { text: "Tief {wer}" } } }),
    "shared.group.inner.deeper.text: placeholders {wer}",
  ],
  ["a malformed list item", (t) => (shared(t).bullets = ["One", "Two {name"]), 'shared.bullets[1]: unclosed "{"'],
  ["a text copied from English", (t) => (shared(t).terms = english.terms), "shared.terms: the same as English"],
  [
    "a plural block copied from English",
    (t) => (shared(t).files = english.files),
    "shared.files: the same as English",
  ],
  [
    "a list item copied from English",
    (t) => (shared(t).bullets = [...english.bullets]),
    "shared.bullets[2]: the same as English",
  ],
  ["a missing namespace", (t) => delete t.second, "namespaces shared; English has shared, second"],
  [
    "namespaces in another order",
    (t) => {
      const { shared: first, second } = t;
      delete t.shared;
      delete t.second;
      Object.assign(t, { second, shared: first });
    },
    "namespaces second, shared; English has shared, second",
  ],
];

describe("checkTables", () => {
  it("passes tables that agree", () => {
    expect(tablesWith("de", () => undefined)).toEqual([]);
  });

  describe.each(locales.filter((code) => code !== "en"))("in %s", (locale) => {
    it.each(faults)("reports %s", (_fault, change, problem) => {
      const problems = tablesWith(locale, change);
      expect(problems.some((line) => line.startsWith(`${locale}: ${problem}`))).toBe(true);
      expect(problems.every((line) => line.startsWith(`${locale}: `))).toBe(true);
    });
  });

  it.each([
    ["a count written without a plural block", "ja", "{count} 件のファイル"],
    [
      "all six categories",
      "ar",
      "{count, plural, zero {لا ملفات} one {ملف} two {ملفان} few {# ملفات} many {# ملفًا} other {# ملف}}",
    ],
  ])("accepts %s", (_case, locale, text) => {
    expect(tablesWith(locale, (t) => (shared(t).files = text))).toEqual([]);
  });

  it("lets the texts it is told of read as English does", () => {
    const copied = (t: Mutable) => (shared(t).terms = english.terms);
    expect(tablesWith("fr", copied, ["shared.terms"])).toEqual([]);
    expect(tablesWith("fr", copied, ["shared.files"])).toEqual([
      "fr: shared.terms: the same as English, not translated",
    ]);
  });

  it("holds English to the key form and the nesting depth", () => {
    const problems = tablesWith("en", (t) => {
      shared(t)["bad.key"] = "x";
      shared(t).group = { title: "Title", inner: { deeper: { deepest: { text: "too deep" } } } };
    });
    expect(problems).toContain("en: shared.bad.key: key is not lower camel case");
    expect(problems).toContain("en: shared.group.inner.deeper.deepest: nested deeper than 4 levels");
  });

  it("lets only the id-made keys it is told of keep their underscores", () => {
    const withIdKeys = (t: Mutable) => {
      shared(t).cat_public_safety_name = "Public";
      shared(t).other_key = "Other";
    };
    const problems = tablesWith("en", withIdKeys, [], [/^shared\.cat_[a-z_]+_name$/]);
    expect(problems.filter((problem) => problem.startsWith("en:"))).toEqual([
      "en: shared.other_key: key is not lower camel case",
    ]);
  });

  it("keeps a namespace's own key form to that namespace", () => {
    const snakeKeys = (t: Mutable) => {
      t.second = { label: "Label", skill_first_aid: "Aid" };
      shared(t).skill_first_aid = "Aid";
    };
    const all = Object.fromEntries(locales.map((code) => [code, fixture(code)]));
    for (const table of Object.values(all)) snakeKeys(table);
    const problems = checkTables(all as unknown as Record<string, Table>, "en", [], [/^second\.skill_[a-z_]+$/]);
    expect(problems.filter((line) => line.startsWith("en:"))).toEqual([
      "en: shared.skill_first_aid: key is not lower camel case",
    ]);
  });
});
