// The early-access form's data: the country table, the prefill from the user record and the saved
// location, and joining the waiting list.
import { useEffect, useState } from "react";
import { kCivicLocationKey, loadRegionTables, parseSavedLocation, type Country } from "../../civic";
import { localStore } from "../../memory";
import { earlyAccessStart, type EarlyAccessStart } from "./earlyAccess";
import { fetchUserRecord } from "./walletApi";
import { reportDropped } from "../../logging";

export interface EarlyAccessData {
  countries: Country[];
  start: EarlyAccessStart | null;
}

export function useEarlyAccess(): EarlyAccessData {
  const [data, setData] = useState<EarlyAccessData>({ countries: [], start: null });
  useEffect(() => {
    let current = true;
    const saved = localStore.getMeta(kCivicLocationKey).then(parseSavedLocation, (error: unknown) => parseSavedLocation(reportDropped("useEarlyAccess: getMeta", "")(error)));
    const record = fetchUserRecord().catch(reportDropped("useEarlyAccess: fetchUserRecord", null));
    const tables = loadRegionTables()
      .then((loaded) => loaded.countries())
      .catch(reportDropped<Country[]>("useEarlyAccess: loadRegionTables", []));
    Promise.all([tables, record, saved])
      .then(([countries, user, location]) => {
        if (current) setData({ countries, start: earlyAccessStart(user, location.country, countries) });
      })
      .catch(reportDropped("useEarlyAccess: all"));
    return () => {
      current = false;
    };
  }, []);
  return data;
}
