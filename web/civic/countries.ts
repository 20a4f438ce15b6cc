// The featured countries of the civic pages and the menu, the user's region told from a code or a name,
// and how a country is shown (its flag, its name in the interface language).
import { regionNamesIn } from "../i18n";
import { alpha2ByAlpha3, alpha2Codes } from "./iso3166";

export interface FeaturedCountry {
  /** The civic page's address part: the two-letter code in lower case. */
  slug: string;
  alpha3: string;
  englishName: string;
}

export const featuredCountries: readonly FeaturedCountry[] = [
  { slug: "us", alpha3: "USA", englishName: "United States" },
  { slug: "jm", alpha3: "JAM", englishName: "Jamaica" },
  { slug: "tt", alpha3: "TTO", englishName: "Trinidad & Tobago" },
  { slug: "bb", alpha3: "BRB", englishName: "Barbados" },
  { slug: "gy", alpha3: "GUY", englishName: "Guyana" },
  { slug: "ag", alpha3: "ATG", englishName: "Antigua & Barbuda" },
  { slug: "gd", alpha3: "GRD", englishName: "Grenada" },
  { slug: "lc", alpha3: "LCA", englishName: "St. Lucia" },
  { slug: "vc", alpha3: "VCT", englishName: "St. Vincent & the Grenadines" },
];

/** The two-letter code (upper case) a stored or fetched region names, or null. */
export function resolveRegion(text: string | null | undefined): string | null {
  const region = (text ?? "").trim().toUpperCase();
  if (region === "") return null;
  if (region.length === 2 && alpha2Codes.has(region)) return region;
  if (region.length === 3) {
    const alpha2 = alpha2ByAlpha3.get(region);
    if (alpha2) return alpha2;
  }
  const named = featuredCountries.find((country) => country.englishName.toUpperCase() === region);
  return named ? named.slug.toUpperCase() : null;
}

/** The flag emoji of a two-letter code, its letters in regional-indicator symbols ("A" is U+1F1E6); "" for any other text. */
export function flagOf(code: string): string {
  if (!/^[A-Za-z]{2}$/.test(code)) return "";
  return String.fromCodePoint(...[...code.toUpperCase()].map((letter) => 0x1f1e6 + letter.charCodeAt(0) - 65));
}

/** The region's name in `locale`, else the short list's English name, else the slug. */
export function countryName(code: string, locale: string): string {
  const name = regionNamesIn(locale)(code.toUpperCase());
  if (name !== null) return name;
  const slug = code.toLowerCase();
  return featuredCountries.find((country) => country.slug === slug)?.englishName ?? slug;
}
