// The server calls over `apiFetch`, in two kinds: the throwing calls (`apiGet`, `apiPost`, `apiPatch`,
// `apiDelete`), whose answer outside 200-299 rejects with an `ApiError`, and `apiAnswer`, which hands
// every status to the caller. Both send JSON bodies through `jsonRequest`.
import { ApiError } from "./apiError";
import { reportFailure } from "../logging";
import { parsedJson } from "../parse";

type ApiFetch = (path: string, init?: RequestInit) => Promise<Response>;

/** A server's answer of any status; only a request that got no answer at all rejects. */
export interface ApiAnswer {
  ok: boolean;
  status: number;
  /** The parsed JSON; null where the body is empty or not JSON. */
  answer: unknown;
  /** The body as text; "" where it could not be read. */
  text: string;
  /** Null for a status in 200-299, else the error a throwing call would have rejected with. */
  error: ApiError | null;
}

export type ApiAnswerCall = (path: string, init?: RequestInit) => Promise<ApiAnswer>;

async function answerTextOf(response: Response): Promise<string> {
  try {
    return await response.text();
  } catch (error) {
    reportFailure("jsonRequests: answerTextOf", error);
    return "";
  }
}

function parsedOrNull(text: string): unknown {
  return text === "" ? null : (parsedJson(text) ?? null);
}

/** An answer read whole; for the few calls that go out through `fetchWithToken` with a token of their own. */
export async function readAnswer(response: Response): Promise<ApiAnswer> {
  const text = await answerTextOf(response);
  const error = response.ok ? null : new ApiError(response.status, text);
  return { ok: response.ok, status: response.status, answer: parsedOrNull(text), text, error };
}

/** A request with a JSON body; the caller's headers overlay the JSON content type. */
export function jsonRequest(method: string, body: unknown, init?: RequestInit): RequestInit {
  const headers = new Headers({ "Content-Type": "application/json" });
  new Headers(init?.headers).forEach((value, name) => headers.set(name, value));
  return { ...init, method, headers, body: body === undefined ? undefined : JSON.stringify(body) };
}

export function createJsonRequests(apiFetch: ApiFetch) {
  const apiAnswer: ApiAnswerCall = async (path, init) => readAnswer(await apiFetch(path, init));

  // A successful answer that is not JSON rejects, as the caller has no value to go on with; so does a
  // body that cannot be read (an abort after the headers), with its own error. Parsed once, by the caller.
  const checkedText = async (path: string, init?: RequestInit): Promise<string> => {
    const response = await apiFetch(path, init);
    if (!response.ok) throw new ApiError(response.status, await answerTextOf(response));
    return response.text();
  };

  return {
    apiAnswer,

    apiGet: async <T = unknown>(path: string, init?: RequestInit): Promise<T> =>
      JSON.parse(await checkedText(path, init)) as T,

    apiPost: async <T = unknown>(path: string, body?: unknown, init?: RequestInit): Promise<T> =>
      JSON.parse(await checkedText(path, jsonRequest("POST", body, init))) as T,

    apiPatch: async <T = unknown>(path: string, body: unknown): Promise<T> =>
      JSON.parse(await checkedText(path, jsonRequest("PATCH", body))) as T,

    apiDelete: async <T = unknown>(path: string, body?: unknown): Promise<T | undefined> => {
      const text = await checkedText(path, body === undefined ? { method: "DELETE" } : jsonRequest("DELETE", body));
      return text === "" ? undefined : (JSON.parse(text) as T);
    },
  };
}
