// The country a dashboard address names: its two codes, its name in the interface language and its flag.
import { alpha3ByAlpha2, countryName, flagOf } from "../../civic";

export interface DashboardCountry {
  /** Upper case, as the standard writes it. */
  alpha2: string;
  /** The code the servers file the country under. */
  alpha3: string;
  name: string;
  flag: string;
}

/** The country of the route's value in any letter case, or null when the standard has no such code. */
export function dashboardCountry(routeValue: string | undefined, locale: string): DashboardCountry | null {
  const alpha2 = (routeValue ?? "").trim().toUpperCase();
  const alpha3 = alpha3ByAlpha2.get(alpha2);
  if (alpha3 === undefined) return null;
  // Every code of the table is two letters, so each has its pair of regional-indicator symbols.
  return { alpha2, alpha3, name: countryName(alpha2, locale), flag: flagOf(alpha2) };
}
