// The feedback page's calls: the network's guess of the user's location and the report itself.
import { ApiError, apiFetch, apiGet } from "../../api";
import { locationOf, type CivicLocation } from "../../civic";
import { reportDropped } from "../../logging";

export async function fetchNetworkLocation(): Promise<CivicLocation> {
  return locationOf(await apiGet<unknown>("/geo/ip"));
}

/** Rejects with an ApiError when the server refuses the report; its answer's body is not read. */
export async function sendFeedback(body: Record<string, string>): Promise<void> {
  const response = await apiFetch("/api/civic/feedback", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(body),
  });
  if (!response.ok) throw new ApiError(response.status, await response.text().catch(reportDropped("feedbackApi: text", "")));
}
