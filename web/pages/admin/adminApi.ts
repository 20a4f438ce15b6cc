// The dashboards' server calls: every "/admin/" endpoint through the server client with the user's token.
import { apiFetch } from "../../api";

export const adminStatsPath = "/api/admin/stats";

/** The status of the statistics call, which tells staff from other users; rejects when unreachable. */
export async function adminAccessStatus(signal: AbortSignal): Promise<number> {
  const response = await apiFetch(adminStatsPath, { signal });
  return response.status;
}

/** The answer's JSON; an answer outside 200-299 or one that is not JSON rejects, as "no data". */
export async function fetchAdminJson(path: string, signal: AbortSignal): Promise<unknown> {
  const response = await apiFetch(path, { signal });
  if (!response.ok) throw new Error(`${path} answered ${response.status}`);
  return (await response.json()) as unknown;
}
