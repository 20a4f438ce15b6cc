// The table check: every locale has English's namespaces in English's order, the same keys of the same
// kinds, and texts that are well formed, use English's placeholder and tag names and are translated.
import type { Table, TextGroup, TextValue } from "./texts";
import { textSyntax } from "./textSyntax";

const keyForm = /^[a-z][A-Za-z0-9]*$/;
const deepestGroup = 4;

type Kind = "text" | "list" | "group" | "other";

const syntaxOnly = [
  /<\/?[A-Za-z][A-Za-z0-9]*>/g,
  /\{\s*[A-Za-z_]\w*\s*(,\s*plural\s*,)?/g,
  /(=-?\d+(\.\d+)?|\b(zero|one|two|few|many|other))\s*\{/g,
];

// A single word ("Email", a name) may well be the same in another language; a phrase of two or more
// words that reads exactly as English was copied, not translated.
function isPhrase(text: string): boolean {
  const words = syntaxOnly.reduce((rest, pattern) => rest.replace(pattern, " "), text).match(/\p{L}+/gu);
  return (words?.length ?? 0) >= 2;
}

function kindOf(value: unknown): Kind {
  if (typeof value === "string") return "text";
  if (Array.isArray(value)) return "list";
  return typeof value === "object" && value !== null ? "group" : "other";
}

function sameNames(a: Set<string>, b: Set<string>): boolean {
  return a.size === b.size && [...a].every((name) => b.has(name));
}

function listed(names: Set<string>): string {
  return `{${[...names].sort().join(", ")}}`;
}

class TableCheck {
  readonly problems: string[] = [];

  constructor(
    private readonly locale: string,
    private readonly isBase: boolean,
    private readonly keptInEnglish: ReadonlySet<string>,
    private readonly idKeys: readonly RegExp[],
  ) {}

  private isKeyAllowed(key: string, path: string): boolean {
    return keyForm.test(key) || this.idKeys.some((pattern) => pattern.test(path));
  }

  private report(path: string, problem: string): void {
    this.problems.push(`${this.locale}: ${path}: ${problem}`);
  }

  private text(path: string, english: string, text: string): void {
    this.copied(path, english, text);
    const base = textSyntax(english);
    const own = textSyntax(text);
    for (const problem of own.problems) this.report(path, problem);
    if (!sameNames(base.placeholders, own.placeholders)) {
      this.report(path, `placeholders ${listed(own.placeholders)}, English has ${listed(base.placeholders)}`);
    }
    if (!sameNames(base.tags, own.tags)) {
      this.report(path, `tags ${listed(own.tags)}, English has ${listed(base.tags)}`);
    }
  }

  private copied(path: string, english: unknown, text: string): void {
    if (this.isBase || text !== english || !isPhrase(text) || this.keptInEnglish.has(path)) return;
    this.report(path, "the same as English, not translated");
  }

  private list(path: string, english: readonly unknown[], items: readonly unknown[]): void {
    items.forEach((item, index) => {
      if (typeof item !== "string") return this.report(`${path}[${index}]`, "not a text");
      for (const problem of textSyntax(item).problems) this.report(`${path}[${index}]`, problem);
      this.copied(`${path}[${index}]`, english[index], item);
    });
  }

  value(path: string, english: TextValue, value: TextValue, depth: number): void {
    const kind = kindOf(value);
    if (kind !== kindOf(english)) {
      this.report(path, `is a ${kind}, English has a ${kindOf(english)}`);
    } else if (kind === "text") {
      this.text(path, english as string, value as string);
    } else if (kind === "list") {
      this.list(path, english as readonly unknown[], value as readonly unknown[]);
    } else if (kind === "group") {
      this.group(path, english as TextGroup, value as TextGroup, depth + 1);
    }
  }

  group(path: string, english: TextGroup, group: TextGroup, depth: number): void {
    if (depth > deepestGroup) this.report(path, `nested deeper than ${deepestGroup} levels`);
    for (const key of Object.keys(english)) {
      if (!this.isKeyAllowed(key, `${path}.${key}`)) this.report(`${path}.${key}`, "key is not lower camel case");
      if (!Object.hasOwn(group, key)) this.report(`${path}.${key}`, "missing");
      else this.value(`${path}.${key}`, english[key] as TextValue, group[key] as TextValue, depth);
    }
    for (const key of Object.keys(group)) {
      if (!Object.hasOwn(english, key)) this.report(`${path}.${key}`, "not in English");
    }
  }
}

/**
 * Every problem found, one line each; an empty list means the tables are sound. `keptInEnglish` names
 * the texts ("namespace.key") that every locale may write as English does, such as product names;
 * `idKeys` match the whole paths of keys made from outside ids ("civicFeedback.cat_public_safety_name"),
 * which keep the ids' underscores.
 */
export function checkTables(
  tables: Readonly<Record<string, Table>>,
  base = "en",
  keptInEnglish: readonly string[] = [],
  idKeys: readonly RegExp[] = [],
): string[] {
  const kept = new Set(keptInEnglish);
  const english = tables[base];
  if (english === undefined) return [`no "${base}" table`];
  const order = Object.keys(english);
  const problems: string[] = [];
  for (const [locale, table] of Object.entries(tables)) {
    const names = Object.keys(table);
    if (names.join(",") !== order.join(",")) {
      problems.push(`${locale}: namespaces ${names.join(", ")}; English has ${order.join(", ")}`);
    }
    const check = new TableCheck(locale, locale === base, kept, idKeys);
    for (const name of order) {
      const texts = table[name];
      const englishTexts = english[name];
      if (texts !== undefined && englishTexts !== undefined) check.group(name, englishTexts, texts, 1);
    }
    problems.push(...check.problems);
  }
  return problems;
}
