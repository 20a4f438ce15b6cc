// Whether the signed-in user is an administrator: remembered in local storage, confirmed by the
// administration statistics answering OK, forgotten at sign-out.
import { useEffect, useState } from "react";
import { apiFetch } from "../api";

const adminKey = "quvo_is_admin";

function readRemembered(): boolean {
  try {
    return localStorage.getItem(adminKey) === "1";
  } catch {
    return false;
  }
}

function remember(isAdmin: boolean): void {
  try {
    if (isAdmin) localStorage.setItem(adminKey, "1");
    else localStorage.removeItem(adminKey);
  } catch {
    // A refused storage only means the next page load probes again before showing the flag.
  }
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
    apiFetch("/api/admin/stats", { signal: abort.signal })
      .then((response) => {
        if (!response.ok || abort.signal.aborted) return;
        setIsAdmin(true);
        remember(true);
      })
      .catch(() => {});
    return () => abort.abort();
  }, [isSignedIn]);
  return isAdmin;
}
