// The user's region for the menu: the stored one at once, then the server's on each opening. An answer
// that arrives after the menu closed, or a failed request, changes nothing.
import { useState } from "react";
import { apiGet } from "../../api";
import { isRecord } from "../../decode";
import { keep, readKept } from "../../storage";
import { resolveRegion } from "../../civic";
import { loadedOr, useLoad } from "../../load";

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

// Undefined where the answer names no region (or came after the menu closed), which keeps the stored one.
async function fetchRegion(signal: AbortSignal): Promise<string | null | undefined> {
  const fetched = regionOf(await apiGet<unknown>("/user/me", { signal }));
  if (signal.aborted || fetched === "") return undefined;
  storeRegion(fetched);
  return resolveRegion(fetched);
}

/** The resolved two-letter code, or null; call it in a component that lives for one opening. */
export function useUserRegion(): string | null {
  const [stored] = useState(() => resolveRegion(readStoredRegion()));
  const { load } = useLoad(fetchRegion, [], "useUserRegion: apiGet");
  const fetched = loadedOr(load, undefined);
  return fetched === undefined ? stored : fetched;
}
