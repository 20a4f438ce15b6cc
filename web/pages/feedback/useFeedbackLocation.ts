// The feedback form's location: filled from the link, the saved record and the network when the page
// opens, then chosen by the user. Only the user's own changes are saved; what was filled in for them
// is not, so a guess never overwrites the location they set up.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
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
  localStore.setMeta(kCivicLocationKey, JSON.stringify(record)).catch(reportDropped("useFeedbackLocation: setMeta"));
}

export function useFeedbackLocation(enabled: boolean, linkCountry: string | null): FeedbackLocation {
  const [tables, setTables] = useState<RegionTables | null>(null);
  const [choice, setChoice] = useState<LocationChoice>(nothingChosen);
  const [lists, setLists] = useState<Lists>({ states: [], cities: [] });
  const link = useRef(linkCountry);

  useEffect(() => {
    if (!enabled) return;
    let current = true;
    const saved = localStore.getMeta(kCivicLocationKey).then(parseSavedLocation, (error: unknown) => parseSavedLocation(reportDropped("useFeedbackLocation: getMeta", "")(error)));
    Promise.all([loadRegionTables(), saved])
      .then(async ([loaded, savedLocation]) => {
        const start = await startingLocation(link.current, savedLocation, fetchNetworkLocation);
        if (!current) return;
        const placed = placeInLists(loaded, start.country, start.state, start.city);
        setTables(loaded);
        setChoice(placed);
        setLists(listsFor(loaded, placed));
      })
      .catch(reportDropped("useFeedbackLocation: useFeedbackLocation"));
    return () => {
      current = false;
    };
  }, [enabled]);

  const change = useCallback(
    (next: LocationChoice) => {
      if (tables === null) return;
      setChoice(next);
      setLists(listsFor(tables, next));
      save(next);
    },
    [tables],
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
