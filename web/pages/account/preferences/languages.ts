// The UI languages in the order the page offers them, each named in its own language.
import type { Locale } from "../../../i18n";

export const languageChoices: readonly (readonly [Locale, string])[] = [
  ["en", "English"],
  ["es", "Español"],
  ["fr", "Français"],
  ["pt", "Português"],
  ["de", "Deutsch"],
  ["ar", "العربية"],
  ["ja", "日本語"],
  ["zh", "中文"],
  ["hi", "हिन्दी"],
  ["ko", "한국어"],
  ["it", "Italiano"],
];
