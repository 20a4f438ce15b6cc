// The permits page's data: the user's applications, loaded once signed in (and again on "Try again"
// after a load that failed or ran out of time), and a new application put at the top when the server
// takes it.
import { useCallback } from "react";
import { ApiError, useHasAuthToken } from "../../api";
import { placeholderApplication, type PermitApplication } from "./permitApplication";
import { applyForPermit, fetchApplications } from "./permitsApi";
import type { PermitType } from "./permitTypes";
import { loadLimitSignal, useLoad, type Load } from "../shared";

export type ApplyOutcome = "applied" | "refused" | "failed";

export interface Permits {
  signedIn: boolean;
  applications: Load<PermitApplication[]>;
  retry(): void;
  apply(type: PermitType, values: Record<string, string>): Promise<ApplyOutcome>;
}

export function usePermits(): Permits {
  const signedIn = useHasAuthToken();
  const { load: applications, reload: retry, update } = useLoad(
    signedIn ? (signal) => fetchApplications(loadLimitSignal(signal)) : null,
    [signedIn],
  );

  const apply = useCallback(async (type: PermitType, values: Record<string, string>): Promise<ApplyOutcome> => {
    let made: PermitApplication | null;
    try {
      made = await applyForPermit(type.id, values);
    } catch (error) {
      return error instanceof ApiError ? "refused" : "failed";
    }
    const shown = made ?? placeholderApplication(type, new Date());
    update((list) => [shown, ...list]);
    return "applied";
  }, [update]);

  return { signedIn, applications, retry, apply };
}
