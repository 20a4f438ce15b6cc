// The health page's call to the maker's server.
import { apiGet } from "../../api";
import { isUnanswered, loadLimitSignal } from "../shared";
import { clinicalRecordsOf, type ClinicalRecord } from "./clinicalRecords";
import { reportFailure } from "../../logging";

/** A refused call (a 4xx: no records service for this person) counts as no records; one the server
 * did not answer (no answer within the page's time limit, or a 5xx) rejects, for the page to say so. */
export async function fetchClinicalRecords(): Promise<ClinicalRecord[]> {
  try {
    return clinicalRecordsOf(await apiGet<unknown>("/api/health/clinical", { signal: loadLimitSignal() }));
  } catch (error) {
    if (isUnanswered(error)) throw error;
    reportFailure("healthApi: fetchClinicalRecords", error);
    return [];
  }
}
