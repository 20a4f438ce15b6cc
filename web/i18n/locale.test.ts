// Which of the eleven locales the page uses, its table, and the direction it gives the document.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { applyDocumentLocale, currentLocale, textDirection } from "./locale";
import { tableFor } from "./loadedTables";
import { tables } from "./tables";

function browserLanguage(language: string) {
  vi.spyOn(navigator, "language", "get").mockReturnValue(language);
}

beforeEach(() => localStorage.clear());

describe("currentLocale", () => {
  it.each([
    [null, "de-AT", "de"],
    [null, "pt-BR", "pt"],
    [null, "ja", "ja"],
    [null, "sv-SE", "en"],
    [null, "", "en"],
    ["xx", "de-DE", "en"],
    ["de-AT", "de-DE", "en"],
    ["", "de-DE", "en"],
    ["ko", "en-US", "ko"],
  ])("stored %j with a browser in %j gives %j", (stored, language, expected) => {
    if (stored !== null) localStorage.setItem("quvo_locale", stored);
    browserLanguage(language);
    expect(currentLocale()).toBe(expected);
  });

  it("gives English when storage refuses to be read", () => {
    browserLanguage("de-DE");
    vi.spyOn(window, "localStorage", "get").mockImplementation(() => {
      throw new DOMException("denied", "SecurityError");
    });
    expect(currentLocale()).toBe("en");
  });
});

describe("tableFor", () => {
  it.each([
    ["de", tables.de],
    ["de-AT", tables.de],
    ["zh-Hant-TW", tables.zh],
    ["xx", tables.en],
    ["", tables.en],
  ])("%j gives the right table", (code, table) => {
    expect(tableFor(code)).toStrictEqual(table);
  });
});

describe("document direction", () => {
  it.each([
    ["ar", "rtl"],
    ["ar-EG", "rtl"],
    ["en", "ltr"],
    ["arn", "ltr"],
  ])("%j is written %s", (code, direction) => {
    expect(textDirection(code)).toBe(direction);
  });

  it("sets dir and lang on the document element", () => {
    applyDocumentLocale("ar");
    expect([document.documentElement.dir, document.documentElement.lang]).toEqual(["rtl", "ar"]);
    applyDocumentLocale("de");
    expect([document.documentElement.dir, document.documentElement.lang]).toEqual(["ltr", "de"]);
  });
});
