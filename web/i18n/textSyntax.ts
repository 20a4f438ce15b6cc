// Reads one text the way the table check sees it: its placeholder and tag names, and what is malformed.
import { closingBrace } from "./braces";

export interface TextSyntax {
  placeholders: Set<string>;
  tags: Set<string>;
  problems: string[];
}

const placeholder = /^\s*([A-Za-z_]\w*)\s*$/;
const pluralBlock = /^\s*([A-Za-z_]\w*)\s*,\s*plural\s*,([\s\S]*)$/;
const selector = /^(=-?\d+(\.\d+)?|zero|one|two|few|many|other)$/;
const tag = /<(\/?)([A-Za-z][A-Za-z0-9]*)>/g;

function readBranches(list: string, syntax: TextSyntax): void {
  const seen = new Set<string>();
  let at = 0;
  while (list.slice(at).trim() !== "") {
    const open = list.indexOf("{", at);
    if (open < 0) {
      syntax.problems.push(`text after the last plural branch: "${list.slice(at).trim()}"`);
      return;
    }
    const name = list.slice(at, open).trim();
    if (!selector.test(name)) syntax.problems.push(`bad plural selector "${name}"`);
    if (seen.has(name)) syntax.problems.push(`plural selector "${name}" twice`);
    seen.add(name);
    const close = closingBrace(list, open);
    if (close < 0) {
      syntax.problems.push(`unclosed plural branch "${name}"`);
      return;
    }
    readBraces(list.slice(open + 1, close), syntax);
    at = close + 1;
  }
  if (!seen.has("other")) syntax.problems.push(`plural block without an "other" branch`);
}

function readGroup(content: string, syntax: TextSyntax): void {
  const plural = pluralBlock.exec(content);
  const name = plural?.[1] ?? placeholder.exec(content)?.[1];
  if (name === undefined) {
    syntax.problems.push(`malformed "{${content}}"`);
    return;
  }
  syntax.placeholders.add(name);
  if (plural) readBranches(plural[2] ?? "", syntax);
}

function readBraces(text: string, syntax: TextSyntax): void {
  let at = 0;
  while (at < text.length) {
    const char = text.charAt(at);
    if (char === "}") syntax.problems.push(`"}" without "{"`);
    if (char !== "{") {
      at += 1;
      continue;
    }
    const close = closingBrace(text, at);
    if (close < 0) {
      syntax.problems.push(`unclosed "{"`);
      return;
    }
    readGroup(text.slice(at + 1, close), syntax);
    at = close + 1;
  }
}

function readTags(text: string, syntax: TextSyntax): void {
  const open: string[] = [];
  for (const [, slash, name = ""] of text.matchAll(tag)) {
    if (slash === "") {
      open.push(name);
      syntax.tags.add(name);
    } else if (open.pop() !== name) {
      syntax.problems.push(`"</${name}>" does not close the open tag`);
    }
  }
  for (const name of open) syntax.problems.push(`"<${name}>" is never closed`);
}

export function textSyntax(text: string): TextSyntax {
  const syntax: TextSyntax = { placeholders: new Set(), tags: new Set(), problems: [] };
  readBraces(text, syntax);
  readTags(text, syntax);
  return syntax;
}
