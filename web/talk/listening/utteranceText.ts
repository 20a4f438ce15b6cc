// The words of one recorded utterance, from the server's transcription.
import { isRecord } from "../../decode";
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
