// Whether the signed-in user is an administrator: remembered in local storage, confirmed by the
// administration statistics answering OK, forgotten at sign-out.
import { useEffect, useState } from "react";
import { apiAnswer } from "../api";
import { forget, keep, readKept } from "../storage";
import { reportDropped } from "../logging";

const adminKey = "quvo_is_admin";

function readRemembered(): boolean {
  return readKept(adminKey) === "1";
}

// A refused storage only means the next page load probes again before showing the flag.
function remember(isAdmin: boolean): void {
  if (isAdmin) keep(adminKey, "1");
  else forget(adminKey);
}

export function useAdminFlag(isSignedIn: boolean): boolean {
  const [isAdmin, setIsAdmin] = useState(readRemembered);
  useEffect(() => {
    if (!isSignedIn) {
      setIsAdmin(false);
      remember(false);
      return;
    }
    const abort = new AbortController();
    apiAnswer("/api/admin/stats", { signal: abort.signal })
      .then(({ ok }) => {
        if (!ok || abort.signal.aborted) return;
        setIsAdmin(true);
        remember(true);
      })
      .catch(reportDropped("useAdminFlag: apiAnswer"));
    return () => abort.abort();
  }, [isSignedIn]);
  return isAdmin;
}
