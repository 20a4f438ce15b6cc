// The "See" pillar's address: the default dashboard until the network lookup answers with a country.
import { apiGet } from "../../api";
import { reportFailure } from "../../logging";
import { isRecord } from "../../decode";
import { loadedOr, useLoad } from "../shared";
import { dashboardPathFor, kDefaultDashboardPath } from "./seePillarPath";

// A lookup that fails leaves the pillar on the default dashboard.
async function lookUpDashboardPath(signal: AbortSignal): Promise<string> {
  try {
    const answer = await apiGet<unknown>("/api/geo/ip", { signal });
    return dashboardPathFor(isRecord(answer) ? answer.country : undefined);
  } catch (error) {
    reportFailure("useSeePillarPath: lookUpDashboardPath", error);
    return kDefaultDashboardPath;
  }
}

export function useSeePillarPath(): string {
  return loadedOr(useLoad(lookUpDashboardPath, []).load, kDefaultDashboardPath);
}
