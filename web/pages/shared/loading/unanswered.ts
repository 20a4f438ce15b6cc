// A read the server did not answer (no answer at all, none within the page's time limit, or a 5xx) is
// a failure for the page to show; a refusal (a 4xx) is an answer, read as "none there".
import { ApiError } from "../../../api";

export function isUnanswered(error: unknown): boolean {
  return !(error instanceof ApiError) || error.status >= 500;
}
