// Sends one utterance to the server's transcription; a token the server still refuses signs the page out
// and the utterance goes to the signed-out endpoint instead.
import { clearTokens, getAccessToken, apiAnswer as defaultApiAnswer, type ApiAnswer, type ApiAnswerCall } from "../../api";
import type { TranscribeRequest } from "./transcribeRequest";
import { pageLog, reportFailure } from "../../logging";

const kSignedInPath = "/api/transcribe";
const kSignedOutPath = "/api/transcribe-free";

/** The last answer, whatever its status; the caller reads `text` from its JSON. */
export async function transcribe(request: TranscribeRequest, apiAnswer: ApiAnswerCall = defaultApiAnswer): Promise<ApiAnswer> {
  const path = getAccessToken() === null ? kSignedOutPath : kSignedInPath;
  performance.mark("quvo:transcribe-sent");
  const answer = await apiAnswer(path, request);
  pageLog.info("transcribe", path, answer.status);
  if (answer.status !== 401) return answer;
  reportFailure("transcribe: signed in", "401, token cleared, retrying /api/transcribe-free");
  try {
    clearTokens();
  } catch (error) {
    reportFailure("transcribe: transcribe", error);
    // A storage that refuses the removal leaves the page as it was; the retry goes out all the same.
  }
  const free = await apiAnswer(kSignedOutPath, request);
  pageLog.info("transcribe (signed out)", free.status);
  return free;
}
