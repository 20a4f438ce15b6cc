// The permits page's data: the user's applications, loaded once signed in (and again on "Try again"
// after a load that failed or ran out of time), and a new application put at the top when the server
// takes it.
import { useCallback, useEffect, useState } from "react";
import { ApiError, useHasAuthToken } from "../../api";
import { placeholderApplication, type PermitApplication } from "./permitApplication";
import { applyForPermit, fetchApplications } from "./permitsApi";
import type { PermitType } from "./permitTypes";
import { reportDropped } from "../../logging";
import { loadLimitSignal } from "../shared";

export type ApplyOutcome = "applied" | "refused" | "failed";

export interface Permits {
  signedIn: boolean;
  /** null while loading. */
  applications: PermitApplication[] | null | "failed";
  retry(): void;
  apply(type: PermitType, values: Record<string, string>): Promise<ApplyOutcome>;
}

export function usePermits(): Permits {
  const signedIn = useHasAuthToken();
  const [applications, setApplications] = useState<PermitApplication[] | null | "failed">(null);
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    if (!signedIn) return;
    let current = true;
    setApplications(null);
    fetchApplications(loadLimitSignal())
      .catch(reportDropped("usePermits: fetchApplications", "failed" as const))
      .then((loaded) => {
        if (current) setApplications(loaded);
      })
      .catch(reportDropped("usePermits: usePermits"));
    return () => {
      current = false;
    };
  }, [signedIn, attempt]);
  const retry = useCallback(() => setAttempt((count) => count + 1), []);

  const apply = useCallback(async (type: PermitType, values: Record<string, string>): Promise<ApplyOutcome> => {
    let made: PermitApplication | null;
    try {
      made = await applyForPermit(type.id, values);
    } catch (error) {
      return error instanceof ApiError ? "refused" : "failed";
    }
    const shown = made ?? placeholderApplication(type, new Date());
    setApplications((list) => (list === "failed" ? list : [shown, ...(list ?? [])]));
    return "applied";
  }, []);

  return { signedIn, applications, retry, apply };
}
