// The brief's calls to the maker's server.
import { ApiError, apiGet, apiPost } from "../../api";
import { isRecord } from "../../decode";
import { briefOf, type Brief } from "./brief";

/** Today's brief, or null when the server has none yet (404). */
export async function fetchTodayBrief(): Promise<Brief | null> {
  try {
    return briefOf(await apiGet<unknown>("/api/brief/today"));
  } catch (error) {
    if (error instanceof ApiError && error.status === 404) return null;
    throw error;
  }
}

/** A newly composed brief, or null when the answer carries none. */
export async function requestNewBrief(): Promise<Brief | null> {
  const answer = await apiPost<unknown>("/api/brief/generate");
  return isRecord(answer) && "brief" in answer ? briefOf(answer.brief) : null;
}
