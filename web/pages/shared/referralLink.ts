// The person's referral link from the server: undefined while it loads, null when there is none
// (signed out, a failed call, an answer without an address).
import { getAccessToken, apiAnswer } from "../../api";
import { reportFailure } from "../../logging";
import { isRecord } from "../../decode";
import { useLoad } from "../../load";

async function fetchReferralLink(): Promise<string | null> {
  try {
    const { ok, answer } = await apiAnswer("/api/referral");
    const url = ok && isRecord(answer) ? answer.url : undefined;
    return typeof url === "string" && url.trim() !== "" ? url : null;
  } catch (error) {
    reportFailure("referralLink: answer", error);
    return null;
  }
}

export function useReferralLink(): string | null | undefined {
  const signedIn = getAccessToken() !== null;
  const { load } = useLoad(signedIn ? fetchReferralLink : null, [signedIn]);
  if (!signedIn) return null;
  return load.kind === "ready" ? load.value : undefined;
}
