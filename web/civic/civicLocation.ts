// Where a civic report is filed from: the record kept under "civic_location" (the onboarding wizard
// writes the same one) and the order in which the page's sources fill it when it opens.
import { normalizeCountryCode } from "./countryCode";
import { reportDropped, reportFailure } from "../logging";
import { isRecord } from "../decode";

export interface CivicLocation {
  /** Two-letter ISO code, or "" when none. */
  country: string;
  /** The state's name (or the raw value when it matches no state). */
  state: string;
  city: string;
}

export const kCivicLocationKey = "civic_location";

const noLocation: CivicLocation = { country: "", state: "", city: "" };

function field(record: Record<string, unknown>, key: string): string {
  const value = record[key];
  return typeof value === "string" ? value : "";
}

/** A location from outside input (the store, the network lookup); anything unreadable is no location. */
export function locationOf(value: unknown): CivicLocation {
  if (!isRecord(value)) return noLocation;
  return { country: field(value, "country"), state: field(value, "state"), city: field(value, "city") };
}

export function parseSavedLocation(text: string): CivicLocation {
  if (text === "") return noLocation;
  try {
    return locationOf(JSON.parse(text));
  } catch (error) {
    reportFailure("civicLocation: parseSavedLocation", error);
    return noLocation;
  }
}

const isComplete = (location: CivicLocation) => location.country !== "" && location.state !== "" && location.city !== "";

/**
 * The page's starting location: the link's country, else the saved one; the saved state and city only
 * with the saved country; then the network's answer fills what is still empty, its state and city only
 * when its country is the one chosen. A failed network lookup is ignored.
 */
export async function startingLocation(
  linkCountry: string | null,
  saved: CivicLocation,
  lookUpNetwork: () => Promise<CivicLocation>,
): Promise<CivicLocation> {
  const savedCountry = normalizeCountryCode(saved.country);
  const country = normalizeCountryCode(linkCountry) || savedCountry;
  const fromSaved = country !== "" && savedCountry === country;
  let location: CivicLocation = { country, state: fromSaved ? saved.state : "", city: fromSaved ? saved.city : "" };
  if (isComplete(location)) return location;
  const network = await lookUpNetwork().catch(reportDropped("civicLocation: lookUpNetwork", noLocation));
  const networkCountry = normalizeCountryCode(network.country);
  if (location.country === "") location = { ...location, country: networkCountry };
  if (networkCountry !== "" && networkCountry === location.country) {
    location = { ...location, state: location.state || network.state, city: location.city || network.city };
  }
  return location;
}
