// The feedback page's calls: the network's guess of the user's location and the report itself.
import { apiAnswer, apiGet, jsonRequest } from "../../api";
import { locationOf, type CivicLocation } from "../../civic";

export async function fetchNetworkLocation(): Promise<CivicLocation> {
  return locationOf(await apiGet<unknown>("/geo/ip"));
}

/** Rejects with an ApiError when the server refuses the report; a successful answer's body is not read. */
export async function sendFeedback(body: Record<string, string>): Promise<void> {
  const { error } = await apiAnswer("/api/civic/feedback", jsonRequest("POST", body));
  if (error !== null) throw error;
}
