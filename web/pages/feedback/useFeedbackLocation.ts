// The feedback form's location: filled from the link, the saved record and the network when the page
// opens, then chosen by the user. Only the user's own changes are saved; what was filled in for them
// is not, so a guess never overwrites the location they set up.
import { writeStoredJson } from "../../storage";
import { useCallback, useMemo, useRef } from "react";
import {
  findCity,
  findState,
  kCivicLocationKey,
  loadRegionTables,
  parseSavedLocation,
  startingLocation,
  type Country,
  type Region,
  type RegionTables,
} from "../../civic";
import { localStore } from "../../memory";
import { fetchNetworkLocation } from "./feedbackApi";
import { reportDropped } from "../../logging";
import { loadedOr, useLoad } from "../shared";

export interface LocationChoice {
  country: string;
  stateCode: string;
  /** The state's name, as reports and the saved record carry it. */
  stateName: string;
  city: string;
}

export interface FeedbackLocation {
  countries: Country[];
  states: Region[];
  cities: string[];
  choice: LocationChoice;
  chooseCountry(code: string): void;
  chooseState(code: string): void;
  chooseCity(name: string): void;
}

const nothingChosen: LocationChoice = { country: "", stateCode: "", stateName: "", city: "" };

interface Lists {
  states: Region[];
  cities: string[];
}

function listsFor(tables: RegionTables, choice: LocationChoice): Lists {
  const states = choice.country === "" ? [] : tables.statesOf(choice.country);
  const cities = choice.stateCode === "" ? [] : tables.citiesOf(choice.country, choice.stateCode);
  return { states, cities };
}

/** The starting location placed in the lists: an unknown state clears state and city. */
export function placeInLists(tables: RegionTables, country: string, state: string, city: string): LocationChoice {
  if (country === "") return nothingChosen;
  const found = findState(tables.statesOf(country), state);
  if (found === undefined) return { ...nothingChosen, country };
  const cityFound = findCity(tables.citiesOf(country, found.isoCode), city) ?? "";
  return { country, stateCode: found.isoCode, stateName: found.name, city: cityFound };
}

function save(choice: LocationChoice): void {
  const record = { country: choice.country, state: choice.stateName, city: choice.city };
  writeStoredJson(localStore, kCivicLocationKey, record).catch(reportDropped("useFeedbackLocation: setMeta"));
}

interface Filled {
  tables: RegionTables;
  choice: LocationChoice;
}

async function fillIn(linkCountry: string | null): Promise<Filled> {
  const saved = localStore
    .getMeta(kCivicLocationKey)
    .then(parseSavedLocation, (error: unknown) => parseSavedLocation(reportDropped("useFeedbackLocation: getMeta", "")(error)));
  const [tables, savedLocation] = await Promise.all([loadRegionTables(), saved]);
  const start = await startingLocation(linkCountry, savedLocation, fetchNetworkLocation);
  return { tables, choice: placeInLists(tables, start.country, start.state, start.city) };
}

export function useFeedbackLocation(enabled: boolean, linkCountry: string | null): FeedbackLocation {
  // The link counts as the page opened with it; a later change of address does not refill the form.
  const link = useRef(linkCountry);
  const { load, update } = useLoad(enabled ? () => fillIn(link.current) : null, [enabled], "useFeedbackLocation: filling in");
  const filled = loadedOr<Filled | null>(load, null);
  const tables = filled?.tables ?? null;
  const choice = filled?.choice ?? nothingChosen;
  const lists = useMemo<Lists>(() => (tables === null ? { states: [], cities: [] } : listsFor(tables, choice)), [tables, choice]);

  const change = useCallback(
    (next: LocationChoice) => {
      if (tables === null) return;
      update((shown) => ({ ...shown, choice: next }));
      save(next);
    },
    [tables, update],
  );

  const chooseCountry = useCallback((code: string) => change({ ...nothingChosen, country: code }), [change]);
  const chooseState = useCallback(
    (code: string) => {
      const state = lists.states.find((candidate) => candidate.isoCode === code);
      change({ ...choice, stateCode: state?.isoCode ?? "", stateName: state?.name ?? "", city: "" });
    },
    [change, choice, lists.states],
  );
  const chooseCity = useCallback((name: string) => change({ ...choice, city: name }), [change, choice]);

  const countries = useMemo(() => tables?.countries() ?? [], [tables]);
  return {
    countries,
    states: lists.states,
    cities: lists.cities,
    choice,
    chooseCountry,
    chooseState,
    chooseCity,
  };
}
