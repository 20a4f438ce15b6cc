// The permits page's data: the user's applications, loaded once signed in, and a new application put
// at the top when the server takes it.
import { useCallback, useEffect, useState } from "react";
import { ApiError, useHasAuthToken } from "../../api";
import { placeholderApplication, type PermitApplication } from "./permitApplication";
import { applyForPermit, fetchApplications } from "./permitsApi";
import type { PermitType } from "./permitTypes";
import { reportDropped } from "../../logging";

export type ApplyOutcome = "applied" | "refused" | "failed";

export interface Permits {
  signedIn: boolean;
  applications: PermitApplication[] | null;
  apply(type: PermitType, values: Record<string, string>): Promise<ApplyOutcome>;
}

export function usePermits(): Permits {
  const signedIn = useHasAuthToken();
  const [applications, setApplications] = useState<PermitApplication[] | null>(null);

  useEffect(() => {
    if (!signedIn) return;
    let current = true;
    setApplications(null);
    fetchApplications()
      .catch(() => [])
      .then((loaded) => {
        if (current) setApplications(loaded);
      })
      .catch(reportDropped("usePermits: usePermits"));
    return () => {
      current = false;
    };
  }, [signedIn]);

  const apply = useCallback(async (type: PermitType, values: Record<string, string>): Promise<ApplyOutcome> => {
    let made: PermitApplication | null;
    try {
      made = await applyForPermit(type.id, values);
    } catch (error) {
      return error instanceof ApiError ? "refused" : "failed";
    }
    const shown = made ?? placeholderApplication(type, new Date());
    setApplications((list) => [shown, ...(list ?? [])]);
    return "applied";
  }, []);

  return { signedIn, applications, apply };
}
