// The country, state and city lists, from a data set that stays in this lazily loaded chunk.
import { City, Country, State } from "country-state-city";
import type { NamedPlace } from "./civicLocation";

export interface LocationLists {
  countries(): NamedPlace[];
  statesOf(country: string): NamedPlace[];
  citiesOf(country: string, state: string): string[];
}

export const locationLists: LocationLists = {
  countries: () => Country.getAllCountries().map(({ isoCode, name }) => ({ isoCode, name })),
  statesOf: (country) => State.getStatesOfCountry(country).map(({ isoCode, name }) => ({ isoCode, name })),
  citiesOf: (country, state) => City.getCitiesOfState(country, state).map(({ name }) => name),
};
