// The "See" pillar's address: the default dashboard until the network lookup answers with a country.
import { useEffect, useState } from "react";
import { apiGet } from "../../api";
import { bestEffort, reportFailure } from "../../logging";
import { isRecord } from "../../decode";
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
  const [path, setPath] = useState(kDefaultDashboardPath);
  useEffect(() => {
    const abort = new AbortController();
    bestEffort(
      lookUpDashboardPath(abort.signal).then((found) => {
        if (!abort.signal.aborted) setPath(found);
      }),
      "choosing the country dashboard",
    );
    return () => abort.abort();
  }, []);
  return path;
}
