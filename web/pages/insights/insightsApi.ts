// The insights page's calls to the maker's server; a failed call is no answer.
import { apiGet } from "../../api";
import { reportFailure } from "../../logging";
import { isRecord } from "../../decode";

async function answerOf(path: string): Promise<unknown> {
  try {
    return await apiGet<unknown>(path);
  } catch (error) {
    reportFailure("insightsApi: answerOf", error);
    return null;
  }
}

/** The member `key` of the answer to GET `path`, or null. */
export async function fetchMember(path: string, key: string): Promise<unknown> {
  const answer = await answerOf(path);
  return isRecord(answer) ? answer[key] : null;
}

export function fetchAnswer(path: string): Promise<unknown> {
  return answerOf(path);
}
