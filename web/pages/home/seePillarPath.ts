// Where the home page's "See" pillar leads: the visitor's country dashboard, by the network's guess.
import { isoCountryCodes } from "./countryCodes";

export const kDefaultDashboardPath = "/c/us";

/** "/c/" and the code for a country the network names by its ISO code; the default for anything else. */
export function dashboardPathFor(country: unknown): string {
  if (typeof country !== "string") return kDefaultDashboardPath;
  const code = country.toLowerCase();
  return isoCountryCodes.has(code) ? `/c/${code}` : kDefaultDashboardPath;
}
