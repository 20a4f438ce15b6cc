// The person's referral link from the server: its address, or null when the call fails or has none.
import { apiFetch } from "../../api";

export async function fetchReferralLink(): Promise<string | null> {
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
