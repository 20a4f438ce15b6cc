// The health page's data, for a signed-in visitor: the Apple Health summary, the kept goals and records, the clinical records.
import { useCallback, useEffect, useState } from "react";
import { localStore } from "../../memory";
import { desktopContext, invoke } from "../../native";
import { healthSource } from "../../platform";
import { parseRecordList, type JsonRecord } from "../shared";
import { fetchClinicalRecords } from "./healthApi";
import type { ClinicalRecord } from "./clinicalRecords";
import type { HealthSummary } from "./healthSummary";
import { loadHealthSummary } from "./loadHealthSummary";

export function useHealthSummary(): HealthSummary | null {
  const [summary, setSummary] = useState<HealthSummary | null>(null);
  useEffect(() => {
    let current = true;
    loadHealthSummary({
      source: healthSource(),
      store: localStore,
      getHealthData: () => desktopContext.getHealthData(),
      invoke: (cmd, args) => invoke<unknown>(cmd, args),
      now: () => new Date(),
    })
      .then((loaded) => {
        if (current) setSummary(loaded);
      })
      .catch(() => undefined);
    return () => {
      current = false;
    };
  }, []);
  return summary;
}

export interface StoredList {
  entries: JsonRecord[];
  save: (next: JsonRecord[]) => void;
}

/** A JSON list in the local store's metadata: shown as read, written whole on each change. */
export function useStoredList(key: string): StoredList {
  const [entries, setEntries] = useState<JsonRecord[]>([]);
  useEffect(() => {
    let current = true;
    localStore
      .getMeta(key)
      .then((text) => {
        if (current) setEntries(parseRecordList(text));
      })
      .catch(() => undefined);
    return () => {
      current = false;
    };
  }, [key]);
  const save = useCallback(
    (next: JsonRecord[]) => {
      setEntries(next);
      localStore.setMeta(key, JSON.stringify(next)).catch(() => undefined);
    },
    [key],
  );
  return { entries, save };
}

export function useClinicalRecords(): ClinicalRecord[] | null {
  const [records, setRecords] = useState<ClinicalRecord[] | null>(null);
  useEffect(() => {
    let current = true;
    fetchClinicalRecords()
      .then((loaded) => {
        if (current) setRecords(loaded);
      })
      .catch(() => undefined);
    return () => {
      current = false;
    };
  }, []);
  return records;
}
