// The feedback the dialog sends: its type, the text, the last few messages of the conversation and the
// voice state it was written in.
import { apiPost } from "../../api";
import type { ChatMessage } from "../turn";
import type { VoiceState } from "../shared/talkKinds";

export type FeedbackType = "bug" | "idea" | "question";
export const feedbackTypes: readonly FeedbackType[] = ["bug", "idea", "question"];

const kContextMessages = 6;

export interface FeedbackBody {
  type: FeedbackType;
  message: string;
  context?: ChatMessage[];
  voice_state: VoiceState;
}

/** Without any history the context is left out rather than sent empty. */
export function feedbackBody(
  type: FeedbackType,
  message: string,
  history: readonly ChatMessage[],
  voiceState: VoiceState,
): FeedbackBody {
  const context = history.slice(-kContextMessages);
  return {
    type,
    message,
    ...(context.length > 0 ? { context: context.map((entry) => ({ ...entry })) } : {}),
    voice_state: voiceState,
  };
}

/** Rejects on any answer outside 200-299 as well as on a failed request. */
export async function sendFeedback(body: FeedbackBody): Promise<void> {
  await apiPost("/api/feedback", body);
}
