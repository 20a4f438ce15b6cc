// The person's referral link from the server: undefined while it loads, null when there is none
// (signed out, a failed call, an answer without an address).
import { useEffect, useState } from "react";
import { apiFetch, getAccessToken } from "../../api";
import { reportFailure } from "../../logging";

async function fetchReferralLink(): Promise<string | null> {
  try {
    const response = await apiFetch("/api/referral");
    if (!response.ok) return null;
    const answer: unknown = await response.json();
    const url = typeof answer === "object" && answer !== null ? (answer as { url?: unknown }).url : undefined;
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
