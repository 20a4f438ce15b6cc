// The stored location: country code, state name and city name, as the civic pages read it.
import { parsedJson } from "../../parse";
import { isRecord } from "../../decode";

export interface NamedPlace {
  isoCode: string;
  name: string;
}

export interface CivicLocation {
  country: string;
  state: string;
  city: string;
}

export const kDefaultCountry = "US";

// Nothing stored (a first run) or a damaged record reads as no location.
export function parseCivicLocation(text: string): Partial<CivicLocation> {
  const value = parsedJson(text);
  if (!isRecord(value)) return {};
  const pick = (key: string) => (typeof value[key] === "string" ? value[key] : undefined);
  return { country: pick("country"), state: pick("state"), city: pick("city") };
}

/**
 * The wizard chooses states by code but stores their names; a stored name is mapped back to its code
 * when the wizard opens, so the select shows it again. A value that names no state stays as it is.
 */
export function stateCodeOf(stored: string, states: readonly NamedPlace[]): string {
  return states.find((state) => state.name === stored)?.isoCode ?? stored;
}

export function stateNameOf(code: string, states: readonly NamedPlace[]): string {
  return states.find((state) => state.isoCode === code)?.name ?? code;
}
