// A translator for one locale's namespace: `t` for texts, `t.rich` for embedded elements, `t.raw` for
// groups and lists.
import type { ReactNode } from "react";
import { lookUp } from "./lookUp";
import { substitutePlaceholders, type TextParams } from "./params";
import { expandPlurals } from "./plural";
import { plainParams, richText, type RichParams } from "./rich";
import type { TextGroup, TextValue } from "./texts";

export interface Translator {
  (key: string, params?: TextParams): string;
  rich(key: string, params?: RichParams): string | ReactNode[];
  raw(key: string): TextValue | undefined;
}

const emptyNamespace: TextGroup = {};

// A missing key shows the key itself, so a gap in a table is visible on the page rather than blank.
export function createTranslator(locale: string, texts: TextGroup | undefined): Translator {
  const namespace = texts ?? emptyNamespace;
  const textAt = (key: string): string => {
    const found = lookUp(namespace, key);
    return typeof found === "string" ? found : key;
  };
  const t = (key: string, params?: TextParams): string => {
    const text = textAt(key);
    if (params === undefined) return text;
    return substitutePlaceholders(expandPlurals(text, params, locale), params);
  };
  t.rich = (key: string, params?: RichParams) =>
    params === undefined ? textAt(key) : richText(expandPlurals(textAt(key), plainParams(params), locale), params);
  t.raw = (key: string) => lookUp(namespace, key);
  return t;
}
