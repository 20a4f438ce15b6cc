// The person's referral link from the server: undefined while it loads, null when there is none
// (signed out, a failed call, an answer without an address).
import { useEffect, useState } from "react";
import { getAccessToken, apiAnswer } from "../../api";
import { reportFailure } from "../../logging";
import { isRecord } from "../../decode";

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
  const [link, setLink] = useState<string | null | undefined>(() => (getAccessToken() === null ? null : undefined));
  useEffect(() => {
    if (getAccessToken() === null) return;
    let isCurrent = true;
    fetchReferralLink()
      .then((url) => isCurrent && setLink(url))
      .catch((error: unknown) => {
        reportFailure("referralLink: fetchReferralLink", error);
        if (isCurrent) setLink(null);
      })
    return () => {
      isCurrent = false;
    };
  }, []);
  return link;
}
