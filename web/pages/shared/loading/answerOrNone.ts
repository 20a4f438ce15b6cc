// A server call whose answer, of any status, the page reads itself: a call that got no answer at all
// settles to undefined, read like one the server refused, and is reported unless the page's own signal
// ended it (the page moved on or its time limit passed, which the page already shows).
import { apiAnswer, type ApiAnswer } from "../../../api";
import { reportFailure } from "../../../logging";

export async function answerOrNone(area: string, path: string, init?: RequestInit): Promise<ApiAnswer | undefined> {
  try {
    return await apiAnswer(path, init);
  } catch (error: unknown) {
    if (init?.signal?.aborted !== true) reportFailure(`${area}: ${path}`, error);
    return undefined;
  }
}
