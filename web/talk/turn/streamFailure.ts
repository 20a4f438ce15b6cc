// Which message a failed turn shows: the connection's, for the errors browsers raise when the network
// fails, or the general one. A server that kept the page waiting past its limit has a message of its own.
import type { TurnFailureMessage } from "../shared/talkKinds";

const networkWords = /fetch|network|load failed|connection|canceled|cancelled|timed? ?out/i;

/** A key of the "talk" translation namespace. */
export function turnFailureMessage(error: unknown): TurnFailureMessage {
  return error instanceof TypeError && networkWords.test(error.message) ? "noConnection" : "somethingWrong";
}
