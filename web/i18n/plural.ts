// Plural blocks: "{count, plural, =0 {none} one {# item} other {# items}}" resolved for one number.
import { closingBrace } from "./braces";
import { ownParam, type TextParams } from "./params";

const pluralHead = /^\s*plural\s*,/;
const pluralRules = new Map<string, Intl.PluralRules | null>();

function pluralCategory(n: number, locale: string): string {
  let rules = pluralRules.get(locale);
  if (rules === undefined) {
    try {
      rules = new Intl.PluralRules(locale);
    } catch {
      // Not a failure: a locale the engine has no plural rules for reads every count as "other".
      rules = null;
    }
    pluralRules.set(locale, rules);
  }
  return rules?.select(n) ?? "other";
}

/** Picks the branch for `n` from "one {…} other {…}" and writes `n` for every "#" in it. */
export function choosePluralBranch(branchList: string, n: number, locale: string): string {
  const branches = new Map<string, string>();
  let at = 0;
  for (;;) {
    const open = branchList.indexOf("{", at);
    if (open < 0) break;
    const close = closingBrace(branchList, open);
    const selector = branchList.slice(at, open).trim();
    if (selector !== "") branches.set(selector, branchList.slice(open + 1, close < 0 ? undefined : close));
    if (close < 0) break;
    at = close + 1;
  }
  const chosen =
    branches.get(`=${String(n)}`) ??
    branches.get(pluralCategory(n, locale)) ??
    branches.get("other") ??
    "";
  return chosen.replaceAll("#", String(n));
}

// A group that is not a plural block with its number given is copied as written, braces and all,
// so "{name}" placeholders survive for substitution and a block without its number stays readable.
function expandGroup(content: string, params: TextParams, locale: string): string | null {
  const comma = content.indexOf(",");
  if (comma < 0) return null;
  const name = content.slice(0, comma).trim();
  const head = pluralHead.exec(content.slice(comma + 1));
  if (name === "" || head === null) return null;
  const value = ownParam(params, name);
  if (value === null || value === undefined) return null;
  return choosePluralBranch(content.slice(comma + 1 + head[0].length), Number(value), locale);
}

/** Replaces every top-level plural block whose number is among `params` by its chosen branch. */
export function expandPlurals(text: string, params: TextParams, locale: string): string {
  let out = "";
  let at = 0;
  while (at < text.length) {
    const open = text.indexOf("{", at);
    if (open < 0) {
      out += text.slice(at);
      break;
    }
    out += text.slice(at, open);
    const close = closingBrace(text, open);
    const end = close < 0 ? text.length : close + 1;
    const content = text.slice(open + 1, close < 0 ? text.length : close);
    out += expandGroup(content, params, locale) ?? text.slice(open, end);
    at = end;
  }
  return out;
}
