// The early-access form's data: the country table, the prefill from the user record and the saved
// location, and joining the waiting list.
import { kCivicLocationKey, loadRegionTables, parseSavedLocation, type Country } from "../../../civic";
import { localStore } from "../../../memory";
import { earlyAccessStart, type EarlyAccessStart } from "./earlyAccess";
import { fetchUserRecord } from "../walletApi";
import { loadedOr, useLoad } from "../../shared";
import { reportDropped } from "../../../logging";

export interface EarlyAccessData {
  countries: Country[];
  start: EarlyAccessStart | null;
}

const kNotYet: EarlyAccessData = { countries: [], start: null };

export function useEarlyAccess(): EarlyAccessData {
  const { load } = useLoad(async (): Promise<EarlyAccessData> => {
    const saved = localStore.getMeta(kCivicLocationKey).then(parseSavedLocation, (error: unknown) => parseSavedLocation(reportDropped("useEarlyAccess: getMeta", "")(error)));
    const record = fetchUserRecord().catch(reportDropped("useEarlyAccess: fetchUserRecord", null));
    const tables = loadRegionTables()
      .then((loaded) => loaded.countries())
      .catch(reportDropped<Country[]>("useEarlyAccess: loadRegionTables", []));
    const [countries, user, location] = await Promise.all([tables, record, saved]);
    return { countries, start: earlyAccessStart(user, location.country, countries) };
  }, []);
  return loadedOr(load, kNotYet);
}
