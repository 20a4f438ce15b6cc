// The page's locale: which of the eleven it is, and the writing direction it gives the document.
import { hasStorage, readKept } from "../storage";
import { reportFailure } from "../logging";

export const locales = ["en", "ar", "de", "es", "fr", "hi", "it", "ja", "ko", "pt", "zh"] as const;
export type Locale = (typeof locales)[number];

const localeKey = "quvo_locale";
const rightToLeft: ReadonlySet<string> = new Set(["ar"]);
const supported: ReadonlySet<string> = new Set(locales);

export function isLocale(code: string): code is Locale {
  return supported.has(code);
}

/** The language part of a code: "de-AT" → "de". */
export function baseLanguage(code: string): string {
  return code.split("-", 1)[0] ?? "";
}

// A stored choice wins even when it is unusable: a bad stored code means English, not the browser's
// language, so a broken setting never silently turns into a different one. A storage that refuses
// access may hold a choice too, so it also means English.
export function currentLocale(): Locale {
  if (!hasStorage()) return "en";
  try {
    const stored = readKept(localeKey);
    const chosen = stored ?? baseLanguage(globalThis.navigator.language);
    return isLocale(chosen) ? chosen : "en";
  } catch (error) {
    reportFailure("locale: currentLocale", error);
    return "en";
  }
}

export function textDirection(code: string): "rtl" | "ltr" {
  return rightToLeft.has(baseLanguage(code)) ? "rtl" : "ltr";
}

export function applyDocumentLocale(code: string): void {
  if (typeof document === "undefined") return;
  document.documentElement.dir = textDirection(code);
  document.documentElement.lang = code;
}
