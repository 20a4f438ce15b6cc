// A server call whose failure the page shows as an empty or refused state rather than an error: its
// status and its JSON answer, null where the body is empty, not JSON or never came.
import { apiFetch } from "../../api";
import { reportFailure } from "../../logging";

export interface ServerAnswer {
  ok: boolean;
  /** 0 when the request itself failed. */
  status: number;
  answer: unknown;
}

export async function serverAnswer(path: string, init?: RequestInit): Promise<ServerAnswer> {
  let response: Response;
  try {
    response = await apiFetch(path, init);
  } catch (error) {
    reportFailure("serverAnswer: serverAnswer", error);
    return { ok: false, status: 0, answer: null };
  }
  let answer: unknown = null;
  try {
    const text = await response.text();
    answer = text === "" ? null : (JSON.parse(text) as unknown);
  } catch (error) {
    reportFailure("serverAnswer: serverAnswer", error);
    answer = null;
  }
  return { ok: response.ok, status: response.status, answer };
}
