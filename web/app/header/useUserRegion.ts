// The user's region for the menu: the stored one at once, then the server's on each opening. An answer
// that arrives after the menu closed, or a failed request, changes nothing.
import { useEffect, useState } from "react";
import { apiGet } from "../../api";
import { isRecord } from "../../decode";
import { keep, readKept } from "../../storage";
import { resolveRegion } from "../../civic";
import { reportDropped } from "../../logging";

export const userRegionKey = "quvo_user_region";

function readStoredRegion(): string | null {
  return readKept(userRegionKey);
}

// Unstored, the region is fetched again on the next opening.
function storeRegion(region: string): void {
  keep(userRegionKey, region);
}

function regionOf(answer: unknown): string {
  const region = isRecord(answer) ? answer.user_region : undefined;
  return typeof region === "string" ? region.trim() : "";
}

/** The resolved two-letter code, or null; call it in a component that lives for one opening. */
export function useUserRegion(): string | null {
  const [region, setRegion] = useState(() => resolveRegion(readStoredRegion()));
  useEffect(() => {
    const abort = new AbortController();
    apiGet<unknown>("/user/me", { signal: abort.signal })
      .then((answer) => {
        const fetched = regionOf(answer);
        if (abort.signal.aborted || fetched === "") return;
        storeRegion(fetched);
        setRegion(resolveRegion(fetched));
      })
      .catch(reportDropped("useUserRegion: apiGet"));
    return () => abort.abort();
  }, []);
  return region;
}
