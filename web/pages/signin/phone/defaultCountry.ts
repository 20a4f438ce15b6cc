// The country the phone step starts on: the first of the browser's languages whose region names a row.
import { countryOf, type DialCountry } from "./dialCountries";

const fallbackCode = "US";

// "pt-BR" names BR; "pt" names nothing.
function regionOf(languageTag: string): string | null {
  const dash = languageTag.indexOf("-");
  return dash < 0 ? null : languageTag.slice(dash + 1).toUpperCase();
}

export function defaultCountry(languageTags: readonly string[]): DialCountry {
  for (const tag of languageTags) {
    const region = regionOf(tag);
    const row = region === null ? undefined : countryOf(region);
    if (row) return row;
  }
  return countryOf(fallbackCode) as DialCountry;
}

/** The browser's language tags: every preferred one, else the single language. */
export function browserLanguageTags(): readonly string[] {
  if (typeof navigator === "undefined") return [];
  if (navigator.languages && navigator.languages.length > 0) return navigator.languages;
  return navigator.language ? [navigator.language] : [];
}
