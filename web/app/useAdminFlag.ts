// Whether the signed-in user is an administrator: remembered in local storage, confirmed by the
// administration statistics answering OK, forgotten at sign-out.
import { useEffect } from "react";
import { apiAnswer } from "../api";
import { forget, keep, readKept } from "../storage";
import { loadedOr, useLoad } from "../load";

const adminKey = "quvo_is_admin";

function readRemembered(): boolean {
  return readKept(adminKey) === "1";
}

// A refused storage only means the next page load probes again before showing the flag.
function remember(isAdmin: boolean): void {
  if (isAdmin) keep(adminKey, "1");
  else forget(adminKey);
}

async function probeAdmin(signal: AbortSignal): Promise<boolean> {
  return (await apiAnswer("/api/admin/stats", { signal })).ok;
}

export function useAdminFlag(isSignedIn: boolean): boolean {
  const { load } = useLoad(isSignedIn ? probeAdmin : null, [isSignedIn], "useAdminFlag: apiAnswer");
  const isConfirmed = loadedOr(load, false);
  useEffect(() => {
    if (!isSignedIn) remember(false);
    else if (isConfirmed) remember(true);
  }, [isSignedIn, isConfirmed]);
  // Until the statistics answer OK the remembered flag stands; a refusal or a failure lowers nothing.
  return isSignedIn && (isConfirmed || readRemembered());
}
