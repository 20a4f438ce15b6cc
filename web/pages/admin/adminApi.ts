// The dashboards' server calls: every "/admin/" endpoint through the server client with the user's token.
import { apiAnswer, apiGet } from "../../api";

export const adminStatsPath = "/api/admin/stats";

/** The status of the statistics call, which tells staff from other users; rejects when unreachable. */
export async function adminAccessStatus(signal: AbortSignal): Promise<number> {
  return (await apiAnswer(adminStatsPath, { signal })).status;
}

/** The answer's JSON; an answer outside 200-299 or one that is not JSON rejects, as "no data". */
export const fetchAdminJson = (path: string, signal: AbortSignal): Promise<unknown> => apiGet(path, { signal });
