// The insights page's calls to the maker's server, each held to the page's time limit. A call the
// server did not answer rejects, so the page can tell "nothing there" from "could not ask"; an answer
// of another shape is no answer.
import { apiGet } from "../../api";
import { isRecord } from "../../decode";
import { loadLimitSignal } from "../shared";

export function fetchAnswer(path: string): Promise<unknown> {
  return apiGet<unknown>(path, { signal: loadLimitSignal() });
}

/** The member `key` of the answer to GET `path`, or null when the answer has none. */
export async function fetchMember(path: string, key: string): Promise<unknown> {
  const answer = await fetchAnswer(path);
  return isRecord(answer) ? answer[key] : null;
}
