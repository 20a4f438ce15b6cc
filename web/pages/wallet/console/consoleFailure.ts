// What a failed console action says: a refused balance by name where the action moves money out, the
// status of any other refusal, and a plain failure when the server was not reached.
import { ApiError } from "../../../api";

export interface ConsoleText {
  key: string;
  params?: Record<string, number | string>;
}

export function consoleFailure(error: unknown, namesBalance: boolean): ConsoleText {
  if (!(error instanceof ApiError)) return { key: "failed" };
  if (namesBalance && error.body.includes("insufficient")) return { key: "insufficient" };
  return { key: "failedStatus", params: { status: error.status } };
}
