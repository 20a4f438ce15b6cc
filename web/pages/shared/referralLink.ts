// The person's referral link from the server: undefined while it loads, null when there is none
// (signed out, a failed call, an answer without an address).
import { useEffect, useState } from "react";
import { apiAnswer, getAccessToken } from "../../api";
import { isRecord } from "../../decode";

async function fetchReferralLink(): Promise<string | null> {
  try {
    const { ok, answer } = await apiAnswer("/api/referral");
    const url = ok && isRecord(answer) ? answer.url : undefined;
    return typeof url === "string" && url.trim() !== "" ? url : null;
  } catch {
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
      .catch(() => isCurrent && setLink(null));
    return () => {
      isCurrent = false;
    };
  }, []);
  return link;
}
