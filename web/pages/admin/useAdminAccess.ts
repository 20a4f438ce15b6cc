// The frame's access check: the server's statistics call decides who is staff. Failures to reach it
// are retried after 500, 1,000, 2,000 and 4,000 ms before the page gives up.
import { useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { getAccessToken } from "../../api";
import { bestEffort, reportFailure } from "../../logging";
import { adminAccessStatus } from "./adminApi";

export type AdminAccess = "checking" | "granted" | "unreachable";

const accessRetryDelaysMs: readonly number[] = [500, 1000, 2000, 4000];

function pause(ms: number, signal: AbortSignal): Promise<void> {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, ms);
    signal.addEventListener("abort", () => clearTimeout(timer), { once: true });
  });
}

async function statusOrNull(signal: AbortSignal): Promise<number | null> {
  try {
    return await adminAccessStatus(signal);
  } catch (error) {
    reportFailure("useAdminAccess: statusOrNull", error);
    return null;
  }
}

export function useAdminAccess(): AdminAccess {
  const navigate = useNavigate();
  const [access, setAccess] = useState<AdminAccess>("checking");
  useEffect(() => {
    const leaveFor = (path: string) => bestEffort(Promise.resolve(navigate(path, { replace: true })), `leaving the admin pages for ${path}`);
    if (getAccessToken() === null) {
      leaveFor("/signin");
      return;
    }
    const abort = new AbortController();
    const check = async (): Promise<void> => {
      for (let attempt = 0; ; attempt += 1) {
        const status = await statusOrNull(abort.signal);
        if (abort.signal.aborted) return;
        if (status !== null && status >= 200 && status < 300) return setAccess("granted");
        if (status === 401) return leaveFor("/signin");
        if (status === 403) return leaveFor("/talk");
        const delay = accessRetryDelaysMs[attempt];
        if (delay === undefined) return setAccess("unreachable");
        await pause(delay, abort.signal);
        if (abort.signal.aborted) return;
      }
    };
    bestEffort(check(), "checking admin access");
    return () => abort.abort();
  }, [navigate]);
  return access;
}
