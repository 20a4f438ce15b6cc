// The words handed to the page shell's last-resort screen: the active locale's once its texts are in,
// and none (the screen keeps its English) when they failed to load, rather than the texts' keys.
import { afterEach, describe, expect, it, vi } from "vitest";
import { handLastResortTexts } from "./lastResortTexts";

const tables = vi.hoisted(() => ({ isMissing: false }));
vi.mock("../../i18n", async (importOriginal) => {
  const i18n = await importOriginal<typeof import("../../i18n")>();
  return { ...i18n, tableFor: (locale: string) => (tables.isMissing ? {} : i18n.tableFor(locale)) };
});

afterEach(() => {
  delete window.__QUVO_LAST_RESORT_TEXTS__;
  tables.isMissing = false;
});

describe("handLastResortTexts", () => {
  it("hands over the locale's words", () => {
    handLastResortTexts("de");
    expect(window.__QUVO_LAST_RESORT_TEXTS__).toEqual({
      title: "Etwas ist schiefgelaufen",
      description: "Quvo wurde wegen eines Fehlers angehalten, über den es nicht hinwegkam.",
      unknown: "Es wurde kein Grund genannt.",
      reload: "Neu laden",
    });
  });

  it("hands over nothing when the texts did not load", () => {
    tables.isMissing = true;
    handLastResortTexts("de");
    expect(window.__QUVO_LAST_RESORT_TEXTS__).toBeUndefined();
  });
});
