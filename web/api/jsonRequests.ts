// The JSON helpers over `apiFetch`: parsed answers, and an `ApiError` for any status outside 200-299.
import { ApiError } from "./apiError";
import { reportFailure } from "../logging";

type ApiFetch = (path: string, init?: RequestInit) => Promise<Response>;

async function answerTextOf(response: Response): Promise<string> {
  try {
    return await response.text();
  } catch (error) {
    reportFailure("jsonRequests: answerTextOf", error);
    return "";
  }
}

async function checked(response: Response): Promise<Response> {
  if (!response.ok) throw new ApiError(response.status, await answerTextOf(response));
  return response;
}

// The caller's headers overlay the JSON content type.
function jsonInit(method: string, body: unknown, init?: RequestInit): RequestInit {
  const headers = new Headers({ "Content-Type": "application/json" });
  new Headers(init?.headers).forEach((value, name) => headers.set(name, value));
  return { ...init, method, headers, body: body === undefined ? undefined : JSON.stringify(body) };
}

export function createJsonRequests(apiFetch: ApiFetch) {
  return {
    apiGet: async <T = unknown>(path: string, init?: RequestInit): Promise<T> =>
      (await checked(await apiFetch(path, init))).json() as Promise<T>,

    apiPost: async <T = unknown>(path: string, body?: unknown, init?: RequestInit): Promise<T> =>
      (await checked(await apiFetch(path, jsonInit("POST", body, init)))).json() as Promise<T>,

    apiPatch: async <T = unknown>(path: string, body: unknown): Promise<T> =>
      (await checked(await apiFetch(path, jsonInit("PATCH", body)))).json() as Promise<T>,

    apiDelete: async <T = unknown>(path: string, body?: unknown): Promise<T | undefined> => {
      const init: RequestInit = body === undefined ? { method: "DELETE" } : jsonInit("DELETE", body);
      const text = await (await checked(await apiFetch(path, init))).text();
      return text === "" ? undefined : (JSON.parse(text) as T);
    },
  };
}
