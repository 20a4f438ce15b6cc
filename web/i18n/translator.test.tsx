// Translating texts: placeholders, plurals, dotted keys, missing texts, and rich texts with elements.
import { render } from "@testing-library/react";
import fc from "fast-check";
import { isValidElement } from "react";
import { describe, expect, it, vi } from "vitest";
import { locales } from "./locale";
import { createTranslator } from "./translator";

const english = createTranslator("en", {
  count: "{count, plural, one {# document} other {# documents}}",
  files: "{count, plural, =0 {No files} one {# file} other {# files}}",
  halves: "{n, plural, =2.5 {two and a half} other {# parts}}",
  skills: "You have {count, plural, one {# other {category} skill} other {# other {category} skills}}",
  greeting: "Hello {name}, {count, plural, one {# new {kind}} other {# new {kind}s}}",
  unclosed: "{count, plural, one {# file} other {# files}",
  unclosedName: "Hi {name",
  oneOnly: "{n, plural, one {just one}}",
  compact: "{count,plural,one {# file} other {# files}}",
  titled: "Saved {title} with {count} notes",
  countedSkills: "You have <b>{count, plural, one {# skill} other {# skills}}</b> in {area}",
  empty: "No documents yet. Ask Quvo to write one in <link>talk</link>.",
  raw: "<b>{name}</b> wrote",
  mixed: "Signed in as {user} with {icon} — <link>change</link>",
  passkey: { title: "Passkeys", steps: ["Open", "Confirm"] },
});

const arabicPlurals = {
  withTwo:
    "{count, plural, zero {لا ملفات} one {ملف واحد} two {ملفان} few {# ملفات} many {# ملفًا} other {# ملف}}",
  withoutTwo: "{count, plural, one {ملف واحد} other {# ملف}}",
};

describe("t", () => {
  it.each([
    ["count", { count: 0 }, "0 documents"],
    ["count", { count: 1 }, "1 document"],
    ["count", { count: 3 }, "3 documents"],
    ["count", { count: 1234567 }, "1234567 documents"],
    ["count", { count: "1" }, "1 document"],
    ["files", { count: 0 }, "No files"],
    ["files", { count: 1 }, "1 file"],
    ["halves", { n: 2.5 }, "two and a half"],
    ["halves", { n: 4 }, "4 parts"],
    ["skills", { count: 3, category: "music" }, "You have 3 other music skills"],
    ["skills", { count: 1, category: "music" }, "You have 1 other music skill"],
    ["oneOnly", { n: 5 }, ""],
    ["unclosed", { count: 2 }, "2 files"],
    ["unclosedName", { name: "Ana" }, "Hi {name"],
    ["compact", { count: 2 }, "2 files"],
    ["titled", { title: "{count} ideas", count: 3 }, "Saved {count} ideas with 3 notes"],
    ["titled", { count: 3, title: "{count}" }, "Saved {count} with 3 notes"],
  ])("%s with %o gives %j", (key, params, expected) => {
    expect(english(key, params)).toBe(expected);
  });

  it("leaves a plural block whose number is missing as written, filling only the given placeholders", () => {
    expect(english("greeting", { name: "Ana", kind: "task" })).toBe(
      "Hello Ana, {count, plural, one {# new task} other {# new tasks}}",
    );
    expect(english("greeting", { name: "Ana", kind: "task", count: null })).toBe(
      "Hello Ana, {count, plural, one {# new task} other {# new tasks}}",
    );
  });

  it("returns a plural text called without parameters with its braces", () => {
    expect(english("count")).toBe("{count, plural, one {# document} other {# documents}}");
  });

  it.each(["absent", "passkey", "passkey.steps", "constructor", "count.length"])(
    "shows the key %j itself when it names no text",
    (key) => {
      expect(english(key)).toBe(key);
      expect(english.rich(key, { x: "y" })).toBe(key);
    },
  );

  it("reaches into groups by dotted keys", () => {
    expect(english("passkey.title")).toBe("Passkeys");
    expect(english.raw("passkey")).toEqual({ title: "Passkeys", steps: ["Open", "Confirm"] });
    expect(english.raw("passkey.steps")).toEqual(["Open", "Confirm"]);
    expect(english.raw("passkey.steps.0")).toBeUndefined();
    expect(english.raw("absent")).toBeUndefined();
  });

  it.each([
    ["withTwo", 2, "ملفان"],
    ["withoutTwo", 2, "2 ملف"],
    ["withTwo", 0, "لا ملفات"],
    ["withTwo", 5, "5 ملفات"],
    ["withTwo", 11, "11 ملفًا"],
    ["withTwo", 100, "100 ملف"],
  ])("Arabic %s with %d gives %j", (key, count, expected) => {
    expect(createTranslator("ar", arabicPlurals)(key, { count })).toBe(expected);
  });

  it("falls back to the other branch when the locale has no plural rules", () => {
    const broken = createTranslator("@@ not a locale", { count: "{count, plural, one {one} other {# many}}" });
    expect(broken("count", { count: 1 })).toBe("1 many");
  });

  it("treats a missing namespace as an empty one", () => {
    expect(createTranslator("en", undefined)("title", { a: 1 })).toBe("title");
  });
});

describe("rich", () => {
  const link = (chunk: string) => <a href="/talk">{chunk}</a>;

  it("returns the text, the element for the tagged span and the closing text", () => {
    const pieces = english.rich("empty", { link });
    expect(Array.isArray(pieces)).toBe(true);
    const [before, element, after] = pieces as unknown[];
    expect(pieces).toHaveLength(3);
    expect(before).toBe("No documents yet. Ask Quvo to write one in ");
    expect(isValidElement(element) && element.type).toBe("a");
    expect(after).toBe(".");
  });

  it.each([
    [1, "1 skill"],
    [4, "4 skills"],
  ])("chooses the plural branch inside a tagged span for %d", (count, counted) => {
    const bold = (chunk: string) => <b>{chunk}</b>;
    const pieces = english.rich("countedSkills", { count, area: "music", b: bold });
    expect(Array.isArray(pieces) && pieces.map((piece) => (isValidElement(piece) ? "<b>" : piece))).toEqual([
      "You have ",
      "<b>",
      " in music",
    ]);
    const element = (pieces as unknown[])[1] as { props: { children: string } };
    expect(element.props.children).toBe(counted);
  });

  it("returns the text unchanged without parameters", () => {
    expect(english.rich("empty")).toBe("No documents yet. Ask Quvo to write one in <link>talk</link>.");
  });

  it("hands the function the text between the tags with its placeholders filled", () => {
    const bold = vi.fn((chunk: string) => chunk.toUpperCase());
    expect(english.rich("raw", { b: bold, name: "Ana" })).toEqual(["ANA", " wrote"]);
    expect(bold).toHaveBeenCalledWith("Ana");
    expect(english.rich("raw", { b: bold })).toEqual(["{NAME}", " wrote"]);
  });

  it.each([
    ["a tag without a function", "empty", { link: "text" }],
    ["a tag without its closing tag", "unclosedTag", { link }],
  ])("keeps %s as plain text", (_case, key, params) => {
    const t = createTranslator("en", { empty: "Ask in <link>talk</link>.", unclosedTag: "Ask in <link>talk." });
    expect(t.rich(key, params)).toBe(t(key));
  });

  it("joins texts and numbers into one text and keeps elements as pieces", () => {
    const t = createTranslator("en", { line: "{n} of {total} by {who}", missing: "{a} and {b}" });
    expect(t.rich("line", { n: 2, total: "5", who: "Ana" })).toBe("2 of 5 by Ana");
    expect(t.rich("missing", { a: "x" })).toBe("x and {b}");
    const icon = <svg data-testid="icon" />;
    expect(t.rich("line", { n: 2, total: 5, who: icon })).toEqual(["2 of 5 by ", expect.objectContaining({ type: "svg" })]);
  });

  it("renders its pieces as React children without key warnings", () => {
    const errors = vi.spyOn(console, "error");
    const { container } = render(
      <p>{english.rich("mixed", { user: "Ana", icon: <svg />, link: (c: string) => <a href="/x">{c}</a> })}</p>,
    );
    expect(container.textContent).toBe("Signed in as Ana with  — change");
    expect(container.querySelector("a")?.textContent).toBe("change");
    expect(errors).not.toHaveBeenCalled();
  });
});

describe("any text and parameters", () => {
  const names = ["name", "count", "who", "title"] as const;
  // Literal text may hold anything but the braces and angle brackets that carry meaning.
  const literal = fc.string({ unit: fc.constantFrom("a", "é", " ", ",", "#", "🚀", "plural", "=", "}") }).map((text) =>
    text.replaceAll("}", ")"),
  );
  const value = fc.oneof(fc.string({ unit: fc.constantFrom("x", "{", "}", "{name}", "#", " ") }), fc.integer(), fc.double({ noNaN: true }));
  const parts = fc.array(fc.oneof(literal, fc.constantFrom(...names).map((name) => ({ name }))), { maxLength: 12 });
  const params = fc.dictionary(fc.constantFrom(...names), value);

  it("fills every placeholder that has a parameter with its value, once, and leaves the others", () => {
    fc.assert(
      fc.property(parts, params, (pieces, given) => {
        const text = pieces.map((piece) => (typeof piece === "string" ? piece : `{${piece.name}}`)).join("");
        const expected = pieces
          .map((piece) => {
            if (typeof piece === "string") return piece;
            return Object.hasOwn(given, piece.name) ? String(given[piece.name]) : `{${piece.name}}`;
          })
          .join("");
        const t = createTranslator("en", { text });
        expect(t("text", given)).toBe(expected);
        expect(t.rich("text", given)).toBe(expected);
      }),
      { numRuns: 500 },
    );
  });

  const selectors = ["=0", "=1", "=2.5", "zero", "one", "two", "few", "many", "other"];
  const number = fc.oneof(
    fc.nat({ max: 10_000_000 }),
    fc.integer({ min: 0, max: 100_000 }).map((hundredths) => hundredths / 100),
    fc.constantFrom(0, 1, 2, 2.5, 3, 5, 11, 21, 100, 101, 1_000_000),
  );

  it("chooses the exact branch, else the locale's category, else other, and writes the plain number for #", () => {
    fc.assert(
      fc.property(
        fc.constantFrom(...locales),
        fc.subarray(selectors),
        number,
        literal,
        (locale, present, n, around) => {
          const branches = present.map((selector) => `${selector} {${selector}: # {who}}`).join(" ");
          const t = createTranslator(locale, { text: `${around}{count, plural, ${branches}}${around}` });
          const category = new Intl.PluralRules(locale).select(n);
          const chosen = [`=${String(n)}`, category, "other"].find((selector) => present.includes(selector));
          const branch = chosen === undefined ? "" : `${chosen}: ${String(n)} Ana`;
          expect(t("text", { count: n, who: "Ana" })).toBe(`${around}${branch}${around}`);
        },
      ),
      { numRuns: 1000 },
    );
  });
});
