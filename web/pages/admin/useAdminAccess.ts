// The frame's access check: the server's statistics call decides who is staff. Failures to reach it
// are retried after 500, 1,000, 2,000 and 4,000 ms before the page gives up.
import { useEffect } from "react";
import { useNavigate } from "react-router";
import { getAccessToken } from "../../api";
import { bestEffort, reportFailure } from "../../logging";
import { loadedOr, pause, useLoad } from "../shared";
import { adminAccessStatus } from "./adminApi";

export type AdminAccess = "checking" | "granted" | "unreachable";

/** How the check ended: staff, the server out of reach, or the page to leave for. */
type Outcome = "granted" | "unreachable" | { leaveFor: string };

const accessRetryDelaysMs: readonly number[] = [500, 1000, 2000, 4000];

async function statusOrNull(signal: AbortSignal): Promise<number | null> {
  try {
    return await adminAccessStatus(signal);
  } catch (error) {
    reportFailure("useAdminAccess: statusOrNull", error);
    return null;
  }
}

async function checkAccess(signal: AbortSignal): Promise<Outcome> {
  for (let attempt = 0; ; attempt += 1) {
    const status = await statusOrNull(signal);
    if (status !== null && status >= 200 && status < 300) return "granted";
    if (status === 401) return { leaveFor: "/signin" };
    if (status === 403) return { leaveFor: "/talk" };
    const delay = accessRetryDelaysMs[attempt];
    if (delay === undefined) return "unreachable";
    await pause(delay, signal);
  }
}

const kSignIn: Outcome = { leaveFor: "/signin" };

export function useAdminAccess(): AdminAccess {
  const navigate = useNavigate();
  const isSignedIn = getAccessToken() !== null;
  const { load } = useLoad(isSignedIn ? checkAccess : null, [isSignedIn]);
  const outcome = isSignedIn ? loadedOr<Outcome | null>(load, null) : kSignIn;
  const leaveFor = outcome !== null && typeof outcome === "object" ? outcome.leaveFor : null;

  useEffect(() => {
    if (leaveFor === null) return;
    bestEffort(Promise.resolve(navigate(leaveFor, { replace: true })), `leaving the admin pages for ${leaveFor}`);
  }, [leaveFor, navigate]);

  return outcome === "granted" || outcome === "unreachable" ? outcome : "checking";
}
