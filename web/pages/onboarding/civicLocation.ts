// The stored location: country code, state name and city name, as the civic pages read it.
import { reportFailure } from "../../logging";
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

export function parseCivicLocation(text: string): Partial<CivicLocation> {
  try {
    const value: unknown = JSON.parse(text);
    if (!isRecord(value)) return {};
    const pick = (key: string) => (typeof value[key] === "string" ? value[key] : undefined);
    return { country: pick("country"), state: pick("state"), city: pick("city") };
  } catch (error) {
    reportFailure("civicLocation: parseCivicLocation", error);
    return {};
  }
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
