// The words of one recorded utterance, from the server's transcription, and what the banner says when
// none came back.
import { isRecord } from "../../decode";
import { reportFailure } from "../../logging";
import type { TalkError } from "../shared/talkKinds";
import { transcribe } from "./transcribe";
import type { RecordedAudio } from "../recording";
import { buildTranscribeRequest, type SamplesCallback } from "./transcribeRequest";

export type Heard = { kind: "text"; text: string } | { kind: "refused"; status: number };

// An answer that is not JSON understood nothing.
function textOf(answer: unknown): string {
  return isRecord(answer) && typeof answer.text === "string" ? answer.text.trim() : "";
}

/** Rejects when the request cannot be built or sent; an empty text means nothing was understood. */
export async function transcribeUtterance(
  audio: RecordedAudio,
  context: BaseAudioContext,
  onSamples?: SamplesCallback,
): Promise<Heard> {
  const answer = await transcribe(await buildTranscribeRequest(audio, context, onSamples));
  return answer.ok ? { kind: "text", text: textOf(answer.answer) } : { kind: "refused", status: answer.status };
}

/** The text (empty when nothing was understood), or the banner's message for a transcription out of
 * reach or refused, logged under `where`. */
export type HeardWords = { text: string } | { error: TalkError };

export async function heardWords(heard: Promise<Heard>, where: string): Promise<HeardWords> {
  let answer: Heard;
  try {
    answer = await heard;
  } catch (error) {
    reportFailure(where, error);
    return { error: { key: "transcriptionUnreachable" } };
  }
  if (answer.kind === "text") return { text: answer.text };
  reportFailure(where, `status ${answer.status}`);
  return { error: { key: "transcribeFailed", status: answer.status } };
}
