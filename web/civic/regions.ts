// Countries, their states and the states' cities, from the published country-state-city tables. The
// tables are large, so they load as their own chunk the first time a page asks.

export interface Country {
  isoCode: string;
  name: string;
}

export interface Region {
  isoCode: string;
  name: string;
}

export interface RegionTables {
  countries(): Country[];
  statesOf(countryCode: string): Region[];
  citiesOf(countryCode: string, stateCode: string): string[];
}

const byName = (a: { name: string }, b: { name: string }) => a.name.localeCompare(b.name);

let loading: Promise<RegionTables> | null = null;

export function loadRegionTables(): Promise<RegionTables> {
  loading ??= import("country-state-city")
    .then(({ City, Country, State }): RegionTables => ({
      countries: () => Country.getAllCountries().map(({ isoCode, name }) => ({ isoCode, name })).sort(byName),
      statesOf: (countryCode) =>
        State.getStatesOfCountry(countryCode).map(({ isoCode, name }) => ({ isoCode, name })).sort(byName),
      citiesOf: (countryCode, stateCode) =>
        City.getCitiesOfState(countryCode, stateCode)
          .map(({ name }) => ({ name }))
          .sort(byName)
          .map(({ name }) => name),
    }))
    .catch((error: unknown) => {
      // A failed chunk load may succeed on the next visit.
      loading = null;
      throw error;
    });
  return loading;
}

const sameText = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();

/** A state by its ISO subdivision code or by its name, either in any case. */
export function findState(states: readonly Region[], wanted: string): Region | undefined {
  if (wanted.trim() === "") return undefined;
  return states.find((state) => sameText(state.isoCode, wanted) || sameText(state.name, wanted));
}

export function findCity(cities: readonly string[], wanted: string): string | undefined {
  if (wanted.trim() === "") return undefined;
  return cities.find((city) => sameText(city, wanted));
}
