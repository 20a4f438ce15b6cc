// The health page's call to the maker's server.
import { apiGet } from "../../api";
import { clinicalRecordsOf, type ClinicalRecord } from "./clinicalRecords";
import { reportFailure } from "../../logging";

/** A failed call counts as no records. */
export async function fetchClinicalRecords(): Promise<ClinicalRecord[]> {
  try {
    return clinicalRecordsOf(await apiGet<unknown>("/api/health/clinical"));
  } catch (error) {
    reportFailure("healthApi: fetchClinicalRecords", error);
    return [];
  }
}
