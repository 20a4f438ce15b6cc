// The health page's data, for a signed-in visitor: the Apple Health summary, the kept goals and
// records, the clinical records.
import { writeStoredJson } from "../../storage";
import { useCallback } from "react";
import { localStore } from "../../memory";
import { desktopContext, healthkit } from "../../native";
import { healthSource } from "../../platform";
import { parseRecordList, loadedOr, useLoad } from "../shared";
import { fetchClinicalRecords } from "./healthApi";
import type { ClinicalRecord } from "./clinicalRecords";
import { loadHealthSummary, type HealthSummaryLoad } from "./loadHealthSummary";
import { reportDropped } from "../../logging";
import type { JsonRecord } from "../../decode";

// Loaded once on mounting; a load that fails leaves the first value, as every section here wants.
function useLoaded<T>(read: () => Promise<T>, first: T): [T, (value: T) => void] {
  // Each caller's read is fixed for the page's life.
  const { load, show } = useLoad(read, [], "useHealth: load");
  return [loadedOr(load, first), show];
}

const loadSummary = () =>
  loadHealthSummary({
    source: healthSource(),
    store: localStore,
    getHealthData: () => desktopContext.getHealthData(),
    health: healthkit,
    now: () => new Date(),
  });

export function useHealthSummary(): HealthSummaryLoad {
  return useLoaded<HealthSummaryLoad>(loadSummary, null)[0];
}

export interface StoredList {
  entries: JsonRecord[];
  save: (next: JsonRecord[]) => void;
}

/** A JSON list in the local store's metadata: shown as read, written whole on each change. */
export function useStoredList(key: string): StoredList {
  const [entries, setEntries] = useLoaded<JsonRecord[]>(async () => parseRecordList(await localStore.getMeta(key)), []);
  const save = useCallback(
    (next: JsonRecord[]) => {
      setEntries(next);
      writeStoredJson(localStore, key, next).catch(reportDropped("useHealth: setMeta"));
    },
    [key, setEntries],
  );
  return { entries, save };
}

export function useClinicalRecords(): ClinicalRecord[] | null {
  return useLoaded<ClinicalRecord[] | null>(fetchClinicalRecords, null)[0];
}
