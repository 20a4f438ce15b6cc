// The person's referral link from the server: undefined while it loads, null when there is none
// (signed out, a failed call, an answer without an address).
import { apiFetch, getAccessToken } from "../../api";
import { useLoad } from "./useLoad";

async function fetchReferralLink(): Promise<string | null> {
  try {
    const response = await apiFetch("/api/referral");
    if (!response.ok) return null;
    const answer: unknown = await response.json();
    const url = typeof answer === "object" && answer !== null ? (answer as { url?: unknown }).url : undefined;
    return typeof url === "string" && url.trim() !== "" ? url : null;
  } catch {
    return null;
  }
}

export function useReferralLink(): string | null | undefined {
  const signedIn = getAccessToken() !== null;
  const { load } = useLoad(signedIn ? fetchReferralLink : null, [signedIn]);
  if (!signedIn || load.kind === "failed") return null;
  return load.kind === "ready" ? load.value : undefined;
}
